// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/questionbank.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <span>

// A seed from the high-resolution clock, in nanoseconds, so that two tests begun within
// the same second still differ.
quint64 clockSeed();

// Uniform pseudo-random numbers from the seed it was given last.
class RandomSource
{
public:
    void seed(quint64 value);
    // A number in [0, 1).
    double next();
    // A whole number in [0, bound), for 0 < bound <= 2^10, drawn by integer arithmetic
    // alone, so that no floating-point rounding mode can move it out of range.
    int below(int bound);

    // Maps 53 random bits (below 2^53) onto [0, bound) as floor(bits * bound / 2^53),
    // which is floor(next() * bound) with the product taken exactly. Empty for the few
    // bit patterns that would make some results likelier than others: the caller draws
    // again.
    static std::optional<int> scaledBelow(quint64 bits, int bound);

private:
    std::mt19937_64 m_engine;
};

// The presentation order of one test and the option answered at each position.
struct TestState
{
    std::array<qint16, QuestionCount> QuestionOrder{};
    std::array<Answer, QuestionCount> AnswerSheet{};

    // The question shown at the position, in the user's language.
    QString questionAt(int position) const;
    void recordAnswer(int position, Answer answer);
    Answer answerAt(int position) const;
    // The answer's caption in the user's language; empty while unanswered.
    QString answerTextAt(int position) const;
};

// True when number occurs in the list, scanning from the first slot to the last.
bool isInList(int number, std::span<const qint16> list);

struct ProgramState;

// Clears the answers and tallies and draws a fresh question order from the seed: the
// same seed gives the same order. The optional callback runs before every draw so the
// caller can keep its user interface alive.
void beginNewTest(ProgramState &state, quint64 seed,
                  const std::function<void()> &processPendingEvents = {});
