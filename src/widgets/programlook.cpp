// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/programlook.h"

#include <QCoreApplication>

void prepareProgramLook()
{
    // The menus belong inside the windows, whose layouts count their height; this also
    // spares each menu bar a question to the session bus for a global menu.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}
