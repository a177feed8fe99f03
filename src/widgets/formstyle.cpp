// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/formstyle.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace FormStyle {

QStringList cjkFamilies()
{
    // Only for those languages: in the others, a longer list of families changes the
    // height of a document's lines.
    switch (QLocale().language()) {
    case QLocale::Japanese:
        return {QStringLiteral("Noto Sans CJK JP")};
    case QLocale::Chinese:
        return {QStringLiteral("Noto Sans CJK SC")};
    default:
        return {};
    }
}

QFont font(qreal pointSize, bool bold)
{
    QFont result;
    // Verdana is rare on Linux desktops; DejaVu Sans has similar wide, open letters.
    // Neither has Chinese or Japanese characters: those come from Noto CJK, in the forms
    // of the user's language.
    result.setFamilies(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                                   QStringLiteral("Sans Serif")} +
                       cjkFamilies());
    result.setStyleHint(QFont::SansSerif);
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    return result;
}

void paintBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

double contrast(const QColor &first, const QColor &second)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](float channel) {
            return channel <= 0.03928f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

QColor legibleBackground(QPalette::ColorRole role, const QColor &text)
{
    const QColor desktop = QApplication::palette().color(role);
    return contrast(desktop, text) >= 4.5 ? desktop : QColor(240, 240, 240);
}

void paintTextBox(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

} // namespace FormStyle
