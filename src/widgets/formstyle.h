// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

class QAbstractButton;
class QRect;
class QSize;
class QWidget;

// Look shared by the program's windows.
namespace FormStyle {

inline const QColor Orange{255, 128, 0};
inline const QColor LinkBlue{0, 0, 255};

// The family of Debian's Noto CJK fonts in the forms of the default locale's language,
// for Japanese or Simplified Chinese; none for other languages.
QStringList cjkFamilies();

// Verdana at the given point size (8.25 for form text), falling back to a sans serif, and
// for Chinese and Japanese characters to Noto CJK.
QFont font(qreal pointSize, bool bold = false);

// Fills the widget's background with the colour.
void paintBackground(QWidget *widget, const QColor &colour);

// Draws the widget's text in the colour.
void setTextColour(QWidget *widget, const QColor &colour);

// The contrast ratio of two colours as WCAG defines it, 1 to 21.
double contrast(const QColor &first, const QColor &second);

// The desktop's colour for the role when text in the given colour stays legible on it
// (4.5:1), else the light grey of a classic desktop: under a dark theme the program's fixed
// text colours keep a light ground.
QColor legibleBackground(QPalette::ColorRole role, const QColor &text);

// The rectangle of the given size centred on the primary screen's available area (the
// size's own rectangle at (0, 0) when there is no screen).
QRect centredOnScreen(const QSize &size);

// Places the top-level window's client area centred on the primary screen.
void centreOnScreen(QWidget *window);

// How many pixels the button's caption lacks in the part of the button the style keeps
// for it (0 when it fits); an option button's or check box's caption also keeps the
// style's spacing between indicator and caption free after it.
int captionRoomMissing(QAbstractButton *button);

// Lets a row of buttons placed side by side (left to right) take the width their
// captions need: a button whose caption needs more room than designed widens to the
// left, and pushes the buttons before it to the left as far; the row keeps its right
// edge and its gaps. A row whose captions fit stays exactly as designed.
void fitRowToCaptions(const QList<QAbstractButton *> &row);

// A text box whose text colours the program fixes: black text on white, whatever the theme.
void paintTextBox(QWidget *box);

} // namespace FormStyle
