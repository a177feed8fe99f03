#include "engine/scoring.h"

#include "engine/programstate.h"

#include <cmath>

qint16 round16(double value)
{
    return static_cast<qint16>(
        std::nearbyint(value)); // the default rounding mode is halves to even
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
    return round16(result.TypeTally[type - 1] / 6.0 * 100.0);
}
