// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/messagebox.h"

#include "design/designlayout.h"
#include "engine/appidentity.h"

#include <QGridLayout>
#include <QSpacerItem>

namespace MessageBox {
namespace {

ScriptedAnswers *script = nullptr;

// The button Escape gives, as QMessageBox picks it: a box's only button, else the one
// that rejects.
QMessageBox::StandardButton escapeAnswer(QMessageBox::StandardButtons buttons)
{
    for (const QMessageBox::StandardButton rejecting :
         {QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::No, QMessageBox::Close}) {
        if (buttons.testFlag(rejecting))
            return rejecting;
    }
    return buttons.toInt() && !(buttons.toInt() & (buttons.toInt() - 1))
               ? QMessageBox::StandardButton(buttons.toInt())
               : QMessageBox::NoButton;
}

QMessageBox::StandardButton ask(QWidget *parent, const Asked &message)
{
    if (script)
        return script->answer(message);
    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    box.setDefaultButton(message.defaultButton);
    // Wide enough for the whole title: a short message (in Chinese or Arabic, say) would
    // leave the window manager only room for "RO De...aded".
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(
            new QSpacerItem(Design::titleRoom(&box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

QMessageBox::StandardButton information(QWidget *parent, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return ask(parent, {QMessageBox::Information, programName(), text, buttons, defaultButton});
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &text)
{
    return ask(parent,
               {QMessageBox::Warning, programName(), text, QMessageBox::Ok, QMessageBox::NoButton});
}

ScriptedAnswers::ScriptedAnswers() : m_installed(script, this) {}

void ScriptedAnswers::setNextAnswer(QMessageBox::StandardButton answer)
{
    m_answers.append(answer);
}

QStringList ScriptedAnswers::texts() const
{
    QStringList texts;
    for (const Asked &message : m_asked)
        texts.append(message.text);
    return texts;
}

QMessageBox::StandardButton ScriptedAnswers::answer(const Asked &message)
{
    m_asked.append(message);
    return m_answers.isEmpty() ? escapeAnswer(message.buttons) : m_answers.takeFirst();
}

} // namespace MessageBox
