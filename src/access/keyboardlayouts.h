// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// Letter keys on the user's own keyboard layout. Users of a language written in another
// script than Latin switch between their layout and a Latin one all day, and expect a
// program's letter keys to work on both, as Ctrl+C does. So every letter key (an answer
// letter, an access key with Alt, a menu entry's letter) works
//  - on the key that types its letter on the active layout, as everywhere; and
//  - on the key that carries its letter on the language's own layout (a Latin letter not
//    found there: on the US layout), when the active layout types a letter of another
//    script on that key.
// Russian "Да" then takes Д, and the L key of a Latin layout; Arabic takes Y for "Yes" on
// the Arabic layout too, and Alt+H for Alt+ا (Next) on a Latin one. Between two layouts of
// one script (German on a US layout) only the letter typed counts.
namespace KeyboardLayouts {

// The XKB layout most users of the locale's language type with: "us" for English, "de",
// "ru", "ara" ...
QString layoutFor(const QLocale &locale);

// The letter the key types on the layout without a modifier (lower case), or a null
// character: no letter there, an unknown layout or key. The key is an XKB key code, as X11
// and Wayland give it in QKeyEvent::nativeScanCode().
QChar letterOn(const QString &layout, quint32 keyCode);

// The letters a key also stands for, in the order they are tried, when it typed `typed`:
// the key's letter on the language's layout, then on the US layout, each only when it is
// written in another script than the letter typed. Empty when nothing was typed or what
// was typed is no letter.
QList<QChar> lettersOfKeyPlace(QChar typed, quint32 keyCode, const QString &languageLayout);

// Installs the rule above once on the application, for every window; the language's
// layout is the default locale's.
void followKeyPlaces();

} // namespace KeyboardLayouts
