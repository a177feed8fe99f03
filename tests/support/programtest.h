// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

// The base of a test class that shows the program's windows. Before the application
// exists (QTEST_MAIN calls initMain) the windows get the program's look; the settings go
// to Qt's test folders; and a test function that leaves a window open fails, the window
// disposed of so that it cannot spoil the next one. A class with an initTestCase() or
// cleanup() of its own calls these from it.
class ProgramTest : public QObject
{
    Q_OBJECT
public:
    static void initMain();

protected Q_SLOTS:
    void initTestCase();
    void cleanup();
};
