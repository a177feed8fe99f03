#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// Look shared by the program's windows.
namespace FormStyle {

inline const QColor Orange{255, 128, 0};
inline const QColor LinkBlue{0, 0, 255};

// Verdana at the given point size (8.25 for form text), falling back to a sans serif.
QFont font(qreal pointSize, bool bold = false);

// Fills the widget's background with the colour.
void paintBackground(QWidget *widget, const QColor &colour);

// Draws the widget's text in the colour.
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace FormStyle
