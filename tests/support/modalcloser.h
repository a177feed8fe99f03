// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Arms a watcher before a modal dialog is opened: when the dialog appears, the
// action runs on it (for example clicking a button). A dialog already open when the
// watcher is armed (the one whose action arms it, say) is not the one it waits for. Fails the
// running test if no modal dialog appeared before the closer goes out of scope (it waits a few
// seconds there for a dialog opened from a queued call).
class ModalCloser
{
public:
    explicit ModalCloser(std::function<void(QWidget *dialog)> action);
    ~ModalCloser();

    ModalCloser(const ModalCloser &) = delete;
    ModalCloser &operator=(const ModalCloser &) = delete;

    bool dialogSeen() const { return m_seen; }
    // Text of the dialog as it appeared (message boxes: their text).
    QString text() const { return m_text; }
    QString title() const { return m_title; }

    // Clicks the message box button with this standard role (or the dialog's default).
    static std::function<void(QWidget *)> press(int standardButton);

private:
    void poll();

    std::function<void(QWidget *)> m_action;
    QPointer<QWidget> m_alreadyOpen;
    QTimer m_timer;
    bool m_seen = false;
    QString m_text;
    QString m_title;
};

// Watches for modal dialogs for as long as it lives, for a call that should show none
// or whose boxes the test answers all alike: each dialog that comes up is recorded
// (a message box by its text, another dialog by its title) and answered with the
// button of this standard role (none: closed, as by Escape), so that the test fails instead of
// hanging.
class DialogWatch
{
public:
    explicit DialogWatch(int standardButton = 0);

    DialogWatch(const DialogWatch &) = delete;
    DialogWatch &operator=(const DialogWatch &) = delete;

    QStringList seen;
    // Their object names.
    QStringList names;

private:
    QTimer m_timer;
};

// Answers Qt's own save dialog as a user would: goes to folder, types name into the
// dialog's name box and presses Return. False, with the dialog closed, when dialog is
// not such a dialog.
bool answerSaveDialog(QWidget *dialog, const QString &folder, const QString &name);
