// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <array>
#include <optional>

struct ProgramState;
class QPushButton;
class RichTextBox;

// The result document window: composes the result as a formatted document that
// the user can save as RTF or print. Opened modally and created anew each time.
class ResultDocumentWindow : public QDialog
{
    Q_OBJECT
public:
    // personalityDescription is the result window's description caption.
    ResultDocumentWindow(const ProgramState &state, const QString &personalityDescription,
                         QWidget *parent = nullptr);

    // While a print runs, closing waits for its end.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The two links above the document and the offer below it.
    std::array<QWidget *, 3> buildLinks();
    void buildDocumentBox();
    // Save and Print.
    std::array<QPushButton *, 2> buildButtons();
    void guardClipboard();
    void saveResultDocument();
    void printResultDocument();
    void print();
    void tellUser(const QString &text);

    RichTextBox *m_rtb = nullptr;
    bool m_printing = false;
    // How the window was asked to close while it printed, if it was.
    std::optional<int> m_closeAfterPrint;
};
