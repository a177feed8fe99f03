// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/caption.h"

#include "widgets/formstyle.h"

#include <QLabel>

namespace Caption {

QLabel *create(QWidget *parent, const QString &name, const QString &text, const Look &look)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    if (look.font)
        label->setFont(*look.font);
    if (look.alignment)
        label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    if (look.colour.isValid())
        FormStyle::setTextColour(label, look.colour);
    // Set through setText rather than on the QLabel directly, so the accessible name matches the
    // text from the start.
    setText(label, text);
    return label;
}

void setText(QLabel *label, const QString &text)
{
    label->setText(text);
    // The accessible name is set explicitly, so any later text change must also go through here to
    // keep screen readers in step.
    label->setAccessibleName(text);
}

} // namespace Caption
