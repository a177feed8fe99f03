// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAccessibleInterface;
class QAction;
class QMenu;
class QWidget;

// Checks a link caption as assistive technology reads it: the link role, its caption as
// name, and a press action that opens the page with the given key. Fails the running test and
// returns false.
[[nodiscard]] bool verifyReadAsLink(QWidget *link, const QString &caption, const QString &pageKey);

// Presses the button as a screen reader does, through its accessible press action, and
// waits for the click that starts (an animated click: the button lets go a moment later).
// False when the button has no press action or never let go.
[[nodiscard]] bool pressAccessibly(QAbstractButton *button);

// The entry of the menu as assistive technology reads it (null when there is none).
QAccessibleInterface *accessibleMenuEntry(QMenu *menu, QAction *entry);

// The object names of the container's children as assistive technology lists them.
QStringList accessibleChildren(QWidget *container);

// A dark desktop theme on the application while it lives (the theme's own palette is
// back afterwards).
class ScopedDarkPalette
{
public:
    ScopedDarkPalette();
    ~ScopedDarkPalette();

    ScopedDarkPalette(const ScopedDarkPalette &) = delete;
    ScopedDarkPalette &operator=(const ScopedDarkPalette &) = delete;

private:
    QPalette m_before;
};

// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
double contrastRatio(const QColor &first, const QColor &second);

// The colour that most of the widget's drawn pixels have: its background.
QColor drawnBackground(QWidget *widget);
