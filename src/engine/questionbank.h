// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

inline constexpr int QuestionCount = 54;

// The three answer options, and None for a position not answered yet. Answers are
// recorded and compared as options; their captions exist only for display.
enum class Answer : quint8
{
    None,
    Yes,
    No,
    MayBe,
};

// The option's caption in the user's language ("Yes", "No", "May Be"); empty for None.
QString answerText(Answer answer);

// The 54 constant questions of the test, each with the answer that scores.
namespace QuestionBank {

// The question in the user's language.
QString questionText(int bankIndex);
Answer keyedAnswer(int bankIndex);

} // namespace QuestionBank
