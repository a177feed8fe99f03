// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/optionbutton.h"

#include "widgets/accessibility.h"

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(parent)
{
    Accessibility::install();
    setText(caption);
}

void OptionButton::setQuestion(QWidget *question)
{
    m_question = question;
}

bool OptionButton::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}
