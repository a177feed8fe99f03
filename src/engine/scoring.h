// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/catalogue.h"

#include <QtGlobal>

#include <array>

struct ProgramState;

// The wing when both neighbours of the dominant type score the same.
inline constexpr int WingBalanced = -2;

// What scoring makes of one answer sheet; fields a run does not assign keep their old value.
// Types are catalogue slots (NoType until a test assigns one); their names and
// descriptions come from the catalogue when they are shown.
struct TestResult
{
    std::array<double, TypeCount> TypeTally{};
    qint16 TopScore = 0;
    int DominantType = NoType;
    int LeftWing = NoType;
    int RightWing = NoType;
    qint16 LeftWingScore = 0;
    qint16 RightWingScore = 0;
    // A slot, or WingBalanced.
    int Wing = NoType;
    // The type whose description is the wing description: a balanced wing leaves it as
    // an earlier test set it.
    int WingDescribed = NoType;
    // The two neighbours of the last balanced result.
    int BalancedLeft = NoType;
    int BalancedRight = NoType;
};

// Nearest integer, halves to even, as a signed 16-bit integer.
qint16 round16(double value);

// Tally, dominant type, neighbours and wing, in that order.
void scoreAnswers(ProgramState &state);

// Bar height of type (1..9) in percent.
int chartPercent(const TestResult &result, int type);
