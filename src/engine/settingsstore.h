// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QSettings>

// The program's settings, in ~/.config/rodezizoviz/rodezizoviz.ini whatever the
// executable or the application object is called.
QSettings settingsStore();

// Whether the settings file may be written now, without waiting more than a moment:
// it lies in an absolute folder named by the environment (never / or the current
// folder), is no link and belongs to this user (or does not exist yet), and its lock
// is a plain file that can be taken. Where it may not, the program goes on without
// storing anything.
bool settingsWritable(const QSettings &settings);
