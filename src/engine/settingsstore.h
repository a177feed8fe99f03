// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QSettings>

// Where the program's settings live: rodezizoviz/rodezizoviz.ini in the user's
// configuration folder (~/.config) as Qt finds it when first asked, whatever the
// executable or the application object is called.
QString settingsFileName();

// The program's settings. QSettings reads its file as soon as it is made, and opening
// a pipe or a device waits for ever: where the file is no regular file (nor a link
// to one), the store reads nothing and names no file, and the program goes on as on
// a first run, without storing anything.
QSettings settingsStore();

// Whether the settings file may be written now, without waiting more than a moment:
// it lies in an absolute folder named by the environment (never / or the current
// folder) that belongs to this user and was reached without making anything in a
// folder of another owner, is no link and belongs to this user (or does not exist
// yet), and its lock is a plain file that can be taken. Where it may not, the
// program goes on without storing anything.
bool settingsWritable(const QSettings &settings);

// Whether the user keeps a history of results: off unless switched on.
bool keepsResultHistory();
// Switches the history on or off in the settings file; false when the settings cannot be
// written now (the setting is then as it was).
bool setKeepsResultHistory(bool keep);

// Points Qt's own settings (where its file dialog keeps its last folder, read as the
// dialog opens and written as it closes) to a folder where they can be read and
// written at once: Qt's configuration folder where they may be written there, else
// the program's private cache folder, else a private folder made for this run and
// removed at its end. Call before each file dialog.
void keepQtSettingsUsable();
