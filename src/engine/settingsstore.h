#pragma once

#include <QSettings>

// The program's settings, in ~/.config/rodezizoviz/rodezizoviz.ini whatever the
// executable or the application object is called.
QSettings settingsStore();
