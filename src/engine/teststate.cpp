// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/teststate.h"

#include "engine/programstate.h"

#include <chrono>
#include <cmath>

quint64 clockSeed()
{
    return static_cast<quint64>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void RandomSource::seed(quint64 value)
{
    m_engine.seed(value);
}

double RandomSource::next()
{
    // 53 random bits over 2^53: every value lies in [0, 1), never 1 itself.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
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
            drawn = static_cast<int>(std::floor(state.random.next() * QuestionCount + 1));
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
