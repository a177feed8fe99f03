// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

// Puts the program in the user's language: installs the program's own translation for
// the first of the locale's languages it has one for, and Qt's translation for the same
// language (the buttons of message boxes, the save dialog). A language the program does
// not have leaves everything in English, Qt's dialogs included, so that no window mixes
// two languages. The language installed becomes the default locale (the given locale
// when there is none), and its direction of writing the layout direction of the windows
// built afterwards (left to right for English). Replaces what an earlier call installed. Returns
// the language installed
// ("de", "fr" ...), or an empty text for English.
QString installTranslations(const QLocale &locale = QLocale::system());
