// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

struct ProgramState;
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLinks();
    void buildDocumentBox();
    void buildButtons();
    void guardClipboard();
    void saveResultDocument();
    void printResultDocument();
    void tellUser(const QString &text);

    RichTextBox *m_rtb = nullptr;
};
