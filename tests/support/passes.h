// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>

#include <utility>

// Runs checks written with Qt Test's macros and tells whether they passed. A failing
// QVERIFY leaves only the function it is in, so a helper made of checks returns this,
// and its test stops on it:
//     [[nodiscard]] bool openWindow() { return passes([&] { QVERIFY(...); }); }
//     QVERIFY(openWindow());
template <typename Checks> [[nodiscard]] bool passes(Checks &&checks)
{
    std::forward<Checks>(checks)();
    return !QTest::currentTestFailed();
}
