// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

class QWidget;

// The texts of a window's visible controls that do not fit their control, measured with
// the control's font against its rectangle, wrapping included: labels, push buttons,
// option buttons and check boxes, and the entries of menu bars. One line per fault,
// naming the control and the room it lacks. Text boxes scroll, and are left out.
QStringList textsNotFitting(QWidget *window);

// The word-wrapping labels and the text boxes of a window whose lines break where a reader
// does not expect it: a line holding a single letter, a katakana word cut in two. The lines
// are broken as the control draws them. One line per fault, naming the control and the break.
QStringList textsBreakingBadly(QWidget *window);

// The same for a text the control may show in turn (a type's description, a question): laid
// out as the control lays out its own, in bold if asked.
QStringList textBreakingBadly(const QWidget *control, const QString &text, bool bold = false);

// The visible controls of a window that run into a control beside them under the same
// parent: where one draws its text (as laid out in it) or its frame, or the indicator of an
// option button or check box, the other draws too. A control hidden behind an opaque
// sibling is left out. One line per pair, naming both.
QStringList textsOverlapping(QWidget *window);

// The texts a window's visible controls show (labels, buttons, menus and their entries,
// text boxes) with characters that the fonts Qt lays them out in have no glyph for: they
// would show as empty boxes. One line per fault, naming the control and the characters.
QStringList textsWithoutGlyphs(QWidget *window);
