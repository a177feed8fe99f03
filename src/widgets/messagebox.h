// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QString>

class QWidget;

// The program's message boxes: modal, titled with the program's name, over the parent
// window (centred on the screen when there is none). Each returns the button chosen.
namespace MessageBox {

QMessageBox::StandardButton
information(QWidget *parent, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

QMessageBox::StandardButton warning(QWidget *parent, const QString &text);

// A message as it was asked.
struct Asked
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// For as long as it lives, no box is shown: each message is recorded and answered with
// the next scripted answer, or, when none is left, as Escape would close the box. Tests
// script the user this way instead of waiting for a box to appear.
class ScriptedAnswers
{
public:
    ScriptedAnswers();

    void setNextAnswer(QMessageBox::StandardButton answer);

    // Every message asked while the script lived, in order.
    const QList<Asked> &asked() const { return m_asked; }
    // Their texts.
    QStringList texts() const;

    // Called by the boxes: records the message and gives the scripted answer.
    QMessageBox::StandardButton answer(const Asked &message);

private:
    QScopedValueRollback<ScriptedAnswers *> m_installed;
    QList<QMessageBox::StandardButton> m_answers;
    QList<Asked> m_asked;
};

} // namespace MessageBox
