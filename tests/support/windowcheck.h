// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// Names of the top-level windows still visible; a test's cleanup() expects none.
QStringList visibleTopLevelWindows();

// Closes and deletes every top-level window left behind, so one test cannot spoil the
// next, and returns the names of those that were still visible: a cleanup() disposes
// first and then fails on what this returns.
[[nodiscard]] QStringList disposeTopLevelWindows();

// For a test's cleanup(): disposes of every top-level window left behind and fails the
// running test, naming those that were still visible, when there were any.
[[nodiscard]] bool noWindowsLeft();
