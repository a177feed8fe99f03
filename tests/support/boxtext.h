// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/richtextsink.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

// The box's text with the program's CRLF line ends, as the report and saved texts have them.
inline QString plainTextCrlf(const QTextEdit &box)
{
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text().replace(QChar::LineSeparator, LineEnd));
    return lines.join(LineEnd);
}
