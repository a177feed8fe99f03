// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <functional>

// Seeds for the program's question orders in place of the clock, so that every run of a
// test sees the same orders: first, first + 1, and so on, one for each test taken.
inline std::function<quint64()> replayableSeeds(quint64 first)
{
    return [next = first]() mutable { return next++; };
}
