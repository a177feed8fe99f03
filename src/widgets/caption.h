// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>

#include <optional>

class QLabel;
class QString;
class QWidget;

// The windows' plain captions: named, at their place, their text also what a screen
// reader announces. Link captions are LinkLabel::create.
namespace Caption {

struct Look
{
    // Unset: the parent's font.
    std::optional<QFont> font = std::nullopt;
    // Invalid: the palette's text colour.
    QColor colour = QColor();
    // Empty: QLabel's own (left, vertically centred).
    Qt::Alignment alignment = {};
    bool wordWrap = false;
};

// Placed by its window's design.
QLabel *create(QWidget *parent, const QString &name, const QString &text, const Look &look);

// Shows the text and makes it the accessible name.
void setText(QLabel *label, const QString &text);

} // namespace Caption
