// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/teststate.h"

#include "engine/programstate.h"

#include <chrono>

quint64 clockSeed()
{
    return static_cast<quint64>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void RandomSource::seed(quint64 value)
{
    m_engine.seed(value);
}

namespace {

constexpr int RandomBits = 53;
constexpr quint64 RandomRange = quint64(1) << RandomBits;

} // namespace

double RandomSource::next()
{
    // 53 random bits over 2^53: every value lies in [0, 1), never 1 itself.
    return static_cast<double>(m_engine() >> (64 - RandomBits)) * 0x1.0p-53;
}

std::optional<int> RandomSource::scaledBelow(quint64 bits, int bound)
{
    Q_ASSERT(bits < RandomRange && bound > 0 && bound <= 1024);
    // Lemire's multiply-and-shift on 53 bits: the product stays below 2^63. The high
    // part is the result; a low part under 2^53 mod bound marks one of the surplus
    // patterns that would favour some results.
    const quint64 product = bits * quint64(bound);
    const quint64 low = product & (RandomRange - 1);
    if (low < RandomRange % quint64(bound))
        return std::nullopt;
    return int(product >> RandomBits);
}

int RandomSource::below(int bound)
{
    for (;;) {
        if (const std::optional<int> drawn = scaledBelow(m_engine() >> (64 - RandomBits), bound))
            return *drawn;
    }
}

QString TestState::questionAt(int position) const
{
    return QuestionBank::questionText(QuestionOrder[position]);
}

void TestState::recordAnswer(int position, Answer answer)
{
    AnswerSheet[position] = answer;
}

Answer TestState::answerAt(int position) const
{
    return AnswerSheet[position];
}

QString TestState::answerTextAt(int position) const
{
    return answerText(AnswerSheet[position]);
}

bool isInList(int number, std::span<const qint16> list)
{
    for (qint16 entry : list) {
        if (entry == number)
            return true;
    }
    return false;
}

void beginNewTest(ProgramState &state, quint64 seed,
                  const std::function<void()> &processPendingEvents)
{
    state.test.QuestionOrder.fill(0);
    state.test.AnswerSheet.fill(Answer::None);
    state.result.TypeTally.fill(0.0);

    state.random.seed(seed);
    for (int position = 0; position < QuestionCount; ++position) {
        int drawn = 0;
        do {
            if (processPendingEvents)
                processPendingEvents();
            drawn = state.random.below(QuestionCount) + 1;
        } while (isInList(drawn, state.test.QuestionOrder));
        state.test.QuestionOrder[position] = static_cast<qint16>(drawn);
    }

    // The draws cover 1..54; bank question 0 takes the place where 54 was drawn.
    for (qint16 &entry : state.test.QuestionOrder) {
        if (entry == QuestionCount) {
            entry = 0;
            break;
        }
    }
}
