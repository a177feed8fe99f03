// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/questionbank.h"

#include <QCoreApplication>

#include <array>

namespace {

// One test question: the source text to translate and which plain answer scores. Scoring adds each
// question's points to type slot bankIndex / 6, so the entries come in runs of six per type, in
// slot order. For example, index 13 ("Are you a workaholic?") gives 13 / 6 = 2, slot 2, The
// Performer.
struct Question
{
    // Marked under the "QuestionBank" context; questionText translates it with that same context,
    // so the two must match.
    const char *text;
    // True when Yes scores, false when No does; keyedAnswer turns it into that Answer. MayBe is
    // never keyed: scoring gives it half a point on any question, whichever answer is keyed, and
    // the other plain answer scores nothing.
    bool keyedYes;
};

// Questions 1 to 54, bank index = number - 1.
constexpr std::array<Question, QuestionCount> Bank{{
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you a perfectionist?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you hate socializing?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you trust people easily?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you have good organizational skills?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you ready to take risks?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you have faith in your abilities?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you love people and helping them?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you expect returns from others for your help?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you crave for freedom?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you have pride in yourself in being needed?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you ditch your friends?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you very emotionally related with people around you?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you accept failures easily?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you a workaholic?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank",
                       "Do you believe that your achievements represent you personality?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you allow others to dominate you?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you let your emotions control your work?"), false},
    {QT_TRANSLATE_NOOP(
         "QuestionBank",
         "Do you believe there is a need to keep changing your image with your role?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you feel something is missing in your life?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you believe that true love doesn't exist?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you emotionally sensitive?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you have your own originality?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank",
                       "Do you easily give up when you face obstacles in a relationship?"),
     false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Would you share even the most personal information and "
                                       "feelings with your romantic partner?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you like mingling with people?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you have good perception skills?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank",
                       "Do you possess the fear of being overwhelmed by the world?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Is your religious faith unimportant to you?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you good at analyzing situations?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you knowledgeable and have social awareness?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you delay in taking action and only keep thinking?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you take betrayal easily?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you feel insecure?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you a decisive by nature?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you well behaved and obedient?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Can you face others' anger?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Can you manage multiple tasks at the same time?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you pessimistic?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you like entertaining people?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you believe in confrontations?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you often get frustrated?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you lack spontaneity?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you like the power of controlling others?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you a master of your trade?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you fail to understand emotional and softer needs?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you very aggressive?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you tolerate humiliation?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you like to be popular and portray a very loud image?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you fear getting separated from my beloved ones?"),
     true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you very nervous by nature?"), false},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you bond well with people?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Do you find it difficult to say no?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank", "Are you a quick decision maker?"), true},
    {QT_TRANSLATE_NOOP("QuestionBank",
                       "Do you feel stubbornness increases rather than solve problems?"),
     false},
}};

} // namespace

// Switches on every enumerator without a default, so a compiler that warns about unhandled
// enumerators flags any newly added option here. None breaks out to the empty string, as does any
// value outside the enumerators. The "AnswerOption" context keeps these captions apart from the
// question texts.
QString answerText(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return QCoreApplication::translate("AnswerOption", "Yes");
    case Answer::No:
        return QCoreApplication::translate("AnswerOption", "No");
    case Answer::MayBe:
        return QCoreApplication::translate("AnswerOption", "May Be");
    case Answer::None:
        break;
    }
    return QString();
}

namespace QuestionBank {

// Requires 0 <= bankIndex < QuestionCount, since Bank is a std::array indexed without a check. The
// text is translated on each call, so a change of translator shows in the next question asked for.
QString questionText(int bankIndex)
{
    return QCoreApplication::translate("QuestionBank", Bank[bankIndex].text);
}

// Only ever Yes or No, never MayBe or None. Scoring compares the recorded answer with this, so an
// unanswered position (None) matches neither this nor MayBe and scores nothing.
Answer keyedAnswer(int bankIndex)
{
    return Bank[bankIndex].keyedYes ? Answer::Yes : Answer::No;
}

} // namespace QuestionBank
