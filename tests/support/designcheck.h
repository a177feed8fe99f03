// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// The designed rectangle of a control, in twips.
QRect designedTwips(const Design::Window &design, const char *name);

// Checks a control against its design: shown, at its designed place in twips, with its
// caption (the designer's text) as its shown text and accessible name (spoken, when given,
// is the name instead). Fails the running test and returns false.
[[nodiscard]] bool verifyAsDesigned(QWidget *widget, const QString &caption, const QRect &twips,
                                    const QString &spoken = QString());

// Every control of the design in the window under its name, in the container the design
// names; shown unless it lies under another; where the window is laid out at its design's
// own size with texts that fit (English), each control at its designed rectangle (one sized
// to its text at its designed corner). One line per fault.
QStringList designFaults(QWidget *window, const Design::Window &design, bool atDesignedSize);

// The controls of the window that show through where another should cover them: a control
// the design puts under another, or one wholly behind an opaque sibling in front of it,
// whose hiding changes a pixel of the window's picture. One line per control.
QStringList showingThrough(QWidget *window, const Design::Window &design);

// The controls a user works with (named buttons, labels, text boxes and menu bars) that
// cannot be brought whole onto the screen: by scrolling the window's content, and for those
// Tab reaches, by Tab from the first to the last. A control shows all that its window's
// design shows of it (a design may cut a control at its own edge), none of it cut off by
// scrolling or under a scroll bar, inside the screen's available area. One line per fault.
QStringList unreachable(QWidget *window);

// The window, its frame included, where it does not lie inside its screen's available area;
// empty when it does.
QString outsideScreen(const QWidget *window);
