// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

// For tests that link the widgets library.
#include "access/keyboardlayouts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace KeyPlace {

// The XKB key code of the key that types the letter without a modifier on the layout; 0
// when no key does.
inline quint32 keyCodeOf(const QString &layout, QChar letter)
{
    for (quint32 code = 8; code < 256; ++code) {
        if (KeyboardLayouts::letterOn(layout, code) == letter.toLower())
            return code;
    }
    return 0;
}

// Presses and releases the key with the given code on the focused widget as X11 delivers
// it while `activeLayout` is the active layout: the key code, and the letter that layout
// types there. Returns that letter, or a null character when it types none (nothing sent).
inline QChar press(quint32 code, const QString &activeLayout,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QChar typed = KeyboardLayouts::letterOn(activeLayout, code);
    QWidget *focused = QApplication::focusWidget();
    if (typed.isNull() || !focused)
        return {};
    const int key = typed.toUpper().unicode();
    QKeyEvent down(QEvent::KeyPress, key, modifiers, code, 0, 0, QString(typed));
    QApplication::sendEvent(focused, &down);
    if (QWidget *stillFocused = QApplication::focusWidget()) {
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, code, 0, 0, QString(typed));
        QApplication::sendEvent(stillFocused, &up);
    }
    return typed;
}

} // namespace KeyPlace
