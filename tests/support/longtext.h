// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QString>
#include <QTextCursor>

// Puts `mebibytes` MiB of sentences, one a line, at the end of the box's document and
// lays it out to its end, as a long editing session leaves it (a paste is cut to
// RichTextBox::MaxPasteLength). No word is a bare number, which a printed page's number
// could be taken for. Returns the box's whole text.
inline QString appendLongText(RichTextBox &box, int mebibytes)
{
    const qsizetype size = qsizetype(mebibytes) << 20;
    QString text;
    text.reserve(size + 100);
    for (int line = 1; text.size() < size; ++line)
        text += QStringLiteral("\nLine %1 of a long result, see https://example.org/page%1 again.")
                    .arg(line);
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    box.document()->documentLayout()->documentSize();
    return box.toPlainText();
}
