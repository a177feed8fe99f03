// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

// The frame around a test's result: orange bands with the result's commands and the
// maker's offers, the menus, and the document area that holds the result window.
class FrameWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Creates the frame hidden, with an empty document area. It deletes itself on close.
    explicit FrameWindow(QWidget *parent = nullptr);

    // Puts the window whose result the frame shows into the document area.
    void setDocument(QMdiSubWindow *document);
    QMdiArea *documentArea() const { return m_documentArea; }

    // Shows the frame maximised with its document at the area's top corner the language
    // reads from, and activates it, which brings the report to its top.
    void showFrame();
    // The frame became the program's active window again (after a dialog of its own
    // closed): the report goes back to its top.
    void returnToDocument();
    // True while a modal dialog of the frame's own is open; the frame then neither
    // closes nor acts on its commands, which would pull the dialog from under the user.
    bool hasOpenDialog() const;

    // Run on every resize: the document fills the document area's height (its design and
    // the frame's place the rest).
    void arrangeFrame();

    // Where its controls stand.
    static const Design::Window &design();

Q_SIGNALS:
    void saveRequested();
    void startAgainRequested();
    void aboutRequested();
    // The document area's size changed: the document fills its height, and, when the frame
    // takes the whole screen (maximised), is no wider than the area.
    void documentAreaResized(const QSize &size, bool fitWidth);
    // The document's report should show its top.
    void returnedToDocument();
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBands();
    void buildButtons();
    void buildLinks();
    void buildMenus();

    void arrangeScrollBar();
    void arrangeResultHeight();
    void arrangeDocument();
    // Runs a command unless a dialog of the frame's own is open.
    void request(void (FrameWindow::*signal)());

    QMdiArea *m_documentArea = nullptr;
    QWidget *m_topBand = nullptr;
    QWidget *m_bottomBand = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_startAgain = nullptr;
    QPushButton *m_donate = nullptr;
    QPushButton *m_exit = nullptr;
    QAction *m_exitEntry = nullptr;
    QPointer<QMdiSubWindow> m_document;
};
