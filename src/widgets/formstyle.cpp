// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/formstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QPalette>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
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

QRect centredOnScreen(const QSize &size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(QPoint(0, 0), size);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry());
}

void centreOnScreen(QWidget *window)
{
    // The geometry without the window manager's frame: the client area is what is centred.
    window->setGeometry(centredOnScreen(window->size()));
}

int captionRoomMissing(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // An option's caption keeps as far from the end of its button, where the next
    // option's indicator may stand, as from its own indicator.
    int clearance = 0;
    if (qobject_cast<QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        clearance =
            button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
    } else if (qobject_cast<QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        clearance = button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int needed =
        button->fontMetrics()
            .boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text())
            .width();
    return std::max(0, needed + clearance - room.width());
}

void fitRowToCaptions(const QList<QAbstractButton *> &row)
{
    if (row.isEmpty())
        return;
    int right = row.constLast()->geometry().right();
    for (qsizetype index = row.size() - 1; index >= 0; --index) {
        QAbstractButton *control = row.at(index);
        const QRect designed = control->geometry();
        const int gap = index > 0 ? designed.left() - row.at(index - 1)->geometry().right() : 0;
        QRect fitted = designed;
        fitted.setWidth(designed.width() + captionRoomMissing(control));
        fitted.moveRight(right);
        control->setGeometry(fitted);
        right = fitted.left() - gap;
    }
}

void paintTextBox(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

} // namespace FormStyle
