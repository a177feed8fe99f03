// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QTextCursor>
#include <QTextEdit>

// The viewport point in the middle of the character at the position of a text box, scrolled
// into view (the caret moves there).
inline QPoint pointOfCharacter(QTextEdit *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position + 1);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    const QRect after = box->cursorRect(cursor);
    cursor.setPosition(position);
    const QRect before = box->cursorRect(cursor);
    // A character at the end of a wrapped line has its right edge on the next line.
    const int right = after.top() == before.top() ? after.left() : before.left() + 4;
    return {(before.left() + right) / 2, before.center().y()};
}
