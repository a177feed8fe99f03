// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class QFont;
class QTextDocument;

// Writes the document as standard RTF: one font (the family and size of baseFont),
// a colour table of the colours used, each run with its bold flag and colour, one
// paragraph mark per line end, a vertical tab as a line break, a form feed as a page
// break and every non-ASCII character as a Unicode escape. The header's Windows code
// page is the one that holds the most of the text (1252 for Western languages, 1250 for
// Polish, 1251 for Russian, 1256 for Arabic, 932 or 936 for Japanese or Chinese), and each escape
// is followed by the character's byte in it, which readers without Unicode show instead (a question
// mark for the two-byte letters of Chinese and Japanese). Japanese and Chinese text names a font
// that has their characters. A paragraph that reads right to left (Arabic, or any paragraph of a
// document laid out right to left) is marked so, and its runs too. Control characters (DEL
// included) are left out; half a surrogate pair is written as U+FFFD.
QByteArray writeRtf(const QTextDocument &document, const QFont &baseFont);
