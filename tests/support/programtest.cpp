// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "programtest.h"

#include "windowcheck.h"

#include "widgets/programlook.h"

#include <QStandardPaths>
#include <QTest>

void ProgramTest::initMain()
{
    prepareProgramLook();
}

void ProgramTest::initTestCase()
{
    // Test mode points QStandardPaths at separate test folders, so settings the tests write stay
    // apart from the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
}

void ProgramTest::cleanup()
{
    QVERIFY(noWindowsLeft());
}
