// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/scoring.h"

#include "engine/programstate.h"

#include <cmath>

namespace {

// Rounds quotient + remainder / divisor (0 <= remainder < divisor) to the nearest
// integer, halves to even.
qint64 roundHalfToEven(qint64 quotient, qint64 remainder, qint64 divisor)
{
    if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

} // namespace

qint16 round16(double value)
{
    // floor() and the difference below are exact in every floating-point rounding mode,
    // so the result does not depend on the mode the caller's thread runs in.
    const double whole = std::floor(value);
    const double fraction = value - whole;
    const qint64 quotient = static_cast<qint64>(whole);
    if (fraction > 0.5)
        return static_cast<qint16>(quotient + 1);
    if (fraction < 0.5)
        return static_cast<qint16>(quotient);
    return static_cast<qint16>(roundHalfToEven(quotient, 1, 2));
}

namespace {

void tally(ProgramState &state)
{
    for (int position = 0; position < QuestionCount; ++position) {
        const int question = state.test.QuestionOrder[position];
        const Answer answer = state.test.AnswerSheet[position];
        double &typeTally = state.result.TypeTally[question / 6];
        if (answer == QuestionBank::keyedAnswer(question))
            typeTally += 1.0;
        else if (answer == Answer::MayBe)
            typeTally += 0.5;
    }
}

// Each exact tally is compared with the rounded running maximum, so ties and
// half points fall as the rounding makes them fall.
void chooseDominantType(ProgramState &state)
{
    TestResult &result = state.result;
    result.TopScore = round16(result.TypeTally[0]);
    result.DominantType = 0;
    for (int slot = 1; slot < TypeCount; ++slot) {
        if (result.TypeTally[slot] >= result.TopScore) {
            result.TopScore = round16(result.TypeTally[slot]);
            result.DominantType = slot;
        }
    }
}

void findNeighbours(ProgramState &state)
{
    TestResult &result = state.result;
    // The nine types form a circle: the first and the last are neighbours.
    const int left = (result.DominantType + TypeCount - 1) % TypeCount;
    const int right = (result.DominantType + 1) % TypeCount;
    result.LeftWing = left;
    result.RightWing = right;
    result.LeftWingScore = round16(result.TypeTally[left]);
    result.RightWingScore = round16(result.TypeTally[right]);
}

void chooseWing(ProgramState &state)
{
    TestResult &result = state.result;
    if (result.LeftWingScore > result.RightWingScore) {
        result.Wing = result.LeftWing;
        result.WingDescribed = result.Wing;
    } else if (result.LeftWingScore < result.RightWingScore) {
        result.Wing = result.RightWing;
        result.WingDescribed = result.Wing;
    } else {
        result.Wing = WingBalanced;
        result.BalancedLeft = result.LeftWing;
        result.BalancedRight = result.RightWing;
    }
}

} // namespace

void scoreAnswers(ProgramState &state)
{
    tally(state);
    chooseDominantType(state);
    findNeighbours(state);
    chooseWing(state);
}

int chartPercent(const TestResult &result, int type)
{
    // Tallies count half points: percent = halfPoints / 12 * 100, in integers.
    const qint64 hundredfold = static_cast<qint64>(result.TypeTally[type - 1] * 2.0) * 100;
    return static_cast<int>(roundHalfToEven(hundredfold / 12, hundredfold % 12, 12));
}
