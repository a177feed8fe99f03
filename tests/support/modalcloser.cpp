// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "modalcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// The modal dialog on screen now, if any.
QWidget *shownModalDialog()
{
    // Only a visible modal widget counts, so one still named as active modal but not on screen is
    // neither answered nor recorded.
    QWidget *dialog = QApplication::activeModalWidget();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

} // namespace

// Whatever modal dialog is shown at construction is remembered and skipped by poll; a closer armed
// inside another dialog's action therefore waits for the next dialog, not the one already open.
ModalCloser::ModalCloser(std::function<void(QWidget *)> action)
    : m_action(std::move(action)), m_alreadyOpen(shownModalDialog())
{
    m_timer.setInterval(10);
    // The timer fires from whichever event loop runs, including a modal dialog's own exec loop, so
    // poll still gets to the dialog while the call that opened it blocks.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalCloser::~ModalCloser()
{
    // Boxes open from a queued call: give one asked for a moment to come up.
    const bool seen = m_seen || QTest::qWaitFor([this] { return m_seen; }, 5000);
    m_timer.stop();
    if (!seen)
        QTest::qFail("expected a modal dialog, but none appeared", __FILE__, __LINE__);
}

void ModalCloser::poll()
{
    QWidget *dialog = shownModalDialog();
    if (!dialog || dialog == m_alreadyOpen)
        return;
    // The timer stops before the action runs: one closer answers one dialog, and a nested loop
    // started by the action cannot re-enter poll for the same dialog.
    m_timer.stop();
    m_seen = true;
    m_title = dialog->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        m_text = box->text();
    // The action may close and delete the dialog; the guard then turns null, and the close below
    // is skipped.
    QPointer<QWidget> open(dialog);
    m_action(dialog);
    // A check that failed in the action left it early: the dialog must not keep the
    // test waiting in its loop.
    if (open && open->isVisible() && QTest::currentTestFailed())
        open->close();
}

std::function<void(QWidget *)> ModalCloser::press(int standardButton)
{
    // Falls back to the box's default button when it lacks the asked one; a box with neither, or
    // any other dialog, is closed instead.
    return [standardButton](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *button =
                box->button(static_cast<QMessageBox::StandardButton>(standardButton));
            if (!button)
                button = box->defaultButton();
            if (button) {
                button->click();
                return;
            }
        }
        dialog->close();
    };
}

DialogWatch::DialogWatch(int standardButton)
{
    const std::function<void(QWidget *)> answer = standardButton
                                                      ? ModalCloser::press(standardButton)
                                                      : [](QWidget *dialog) { dialog->close(); };
    m_timer.setInterval(10);
    // The timer is never stopped, so each dialog that comes up later is recorded and answered as
    // well.
    QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
        QWidget *dialog = shownModalDialog();
        if (!dialog)
            return;
        auto *box = qobject_cast<QMessageBox *>(dialog);
        seen.append(box ? box->text() : dialog->windowTitle());
        names.append(dialog->objectName());
        answer(dialog);
    });
    m_timer.start();
}

bool answerSaveDialog(QWidget *dialog, const QString &folder, const QString &name)
{
    auto *files = qobject_cast<QFileDialog *>(dialog);
    // "fileNameEdit" is looked up by object name; when it is missing, or the dialog is not a
    // QFileDialog, the dialog is closed and false returned.
    auto *box = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!box) {
        dialog->close();
        return false;
    }
    // The folder is set before the name is typed, so Return accepts the name within that folder.
    files->setDirectory(folder);
    box->setFocus();
    box->setText(name);
    QTest::keyClick(box, Qt::Key_Return);
    return true;
}
