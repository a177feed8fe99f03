// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "answercaption.h"
#include "engine/programstate.h"
#include "engine/resulttexts.h"

#include <QList>

// Takes one test on the state and scores it: of the six questions of type t (bank
// questions 6t..6t+5) the first keyedCount[t] are answered as keyed, the others the
// opposite way. The presentation order is drawn from the seed.
inline void takeTest(ProgramState &state, const QList<int> &keyedCount, quint64 seed)
{
    beginNewTest(state, seed);
    for (int position = 0; position < QuestionCount; ++position) {
        const int question = state.test.QuestionOrder[position];
        const Answer keyed = QuestionBank::keyedAnswer(question);
        const Answer other = keyed == Answer::Yes ? Answer::No : Answer::Yes;
        state.test.recordAnswer(position,
                                question % 6 < keyedCount.at(question / 6) ? keyed : other);
    }
    scoreAnswers(state);
}

// Begins a test with the order drawn from the seed and answers its positions in turn
// with these answers, over and over; not yet scored.
inline void answerInTurn(ProgramState &state, const QList<Answer> &answers, quint64 seed)
{
    beginNewTest(state, seed);
    for (int position = 0; position < QuestionCount; ++position)
        state.test.recordAnswer(position, answers.at(position % answers.size()));
}

// A finished test answered in turn with these answers, scored.
inline void takeTestAnswering(ProgramState &state, const QList<Answer> &answers, quint64 seed)
{
    answerInTurn(state, answers, seed);
    scoreAnswers(state);
}

inline const QString Crlf = QStringLiteral("\r\n");

// The document's lines for the state's answers, each without its line end.
inline QStringList documentLines(const ProgramState &state, const QString &description,
                                 const QString &wingDescription)
{
    QStringList lines{
        QStringLiteral("Personality Type: ") + state.catalogue.typeName(state.result.DominantType),
        QString(),
        description,
        QString(),
        QStringLiteral("Wing Name: ") + wingName(state),
        QString(),
        QStringLiteral("The WING PERSONALITY is the personality type that is on either side of "
                       "the generated personality and greatly influences the personality of the "
                       "person."),
        QString(),
        QStringLiteral("Wind Description: ") + wingDescription,
        QString(),
        QStringLiteral("Questions-Answers"),
        QString(),
    };
    for (int position = 0; position < QuestionCount; ++position) {
        lines << QuestionBank::questionText(state.test.QuestionOrder[position])
              << englishCaption(state.test.AnswerSheet[position]) << QString();
    }
    return lines;
}
