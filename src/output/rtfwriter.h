// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class QFont;
class QTextDocument;

// Writes the document as standard RTF: one font (the family and size of baseFont),
// a colour table of the colours used, each run with its bold flag and colour, one
// paragraph mark per line end, a vertical tab as a line break, a form feed as a page
// break and every non-ASCII character as a Unicode escape. Control characters (DEL
// included) are left out; half a surrogate pair is written as U+FFFD.
QByteArray writeRtf(const QTextDocument &document, const QFont &baseFont);
