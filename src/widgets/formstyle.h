// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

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

// A text box whose text colours the program fixes: black text on white, whatever the theme.
void paintTextBox(QWidget *box);

} // namespace FormStyle
