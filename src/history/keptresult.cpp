// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "history/keptresult.h"

#include "engine/appidentity.h"
#include "engine/programstate.h"

#include <QStringList>

#include <bitset>

namespace {

// Unanswered positions are stored as '-', which answerOfLetter does not accept, so a row kept with
// an unanswered position reads back as damaged.
QChar answerLetter(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return u'Y';
    case Answer::No:
        return u'N';
    case Answer::MayBe:
        return u'M';
    case Answer::None:
        break;
    }
    return u'-';
}

// Only the three upper-case letters map to answers; '-', lower case or anything else gives empty.
std::optional<Answer> answerOfLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u'Y':
        return Answer::Yes;
    case u'N':
        return Answer::No;
    case u'M':
        return Answer::MayBe;
    default:
        return std::nullopt;
    }
}

// A type slot as its stored type number (1 to 9), 0 for none.
int typeNumber(int slot)
{
    // Slots 0 to 8 are stored as 1 to 9, so that 0 can mean no type.
    return isTypeSlot(slot) ? slot + 1 : 0;
}

std::optional<TestState> testOfRow(const KeptRow &row)
{
    // An empty order string splits into one element, so it fails the count check like any other
    // wrong length.
    const QStringList order = row.questionOrder.split(u',');
    if (order.size() != QuestionCount || row.answers.size() != QuestionCount)
        return std::nullopt;
    TestState test;
    std::bitset<QuestionCount> asked;
    for (int position = 0; position < QuestionCount; ++position) {
        bool isNumber = false;
        const int question = order[position].toInt(&isNumber);
        // The bitset rejects a repeat, so 54 distinct numbers in 0..53 must form a full order:
        // "0,0,..." fails at its second entry.
        if (!isNumber || question < 0 || question >= QuestionCount || asked[question])
            return std::nullopt;
        asked[question] = true;
        const std::optional<Answer> answer = answerOfLetter(row.answers[position]);
        if (!answer)
            return std::nullopt;
        test.QuestionOrder[position] = qint16(question);
        test.AnswerSheet[position] = *answer;
    }
    return test;
}

QString talliesText(const TestResult &result)
{
    QStringList tallies;
    // QString::number uses the same default format when a row is written and when it is checked in
    // resultOfRow, so the two texts of equal tallies match.
    for (const double tally : result.TypeTally)
        tallies << QString::number(tally);
    return tallies.join(u',');
}

} // namespace

KeptRow rowForResult(const TestState &test, const TestResult &result, const QString &language,
                     const QDateTime &keptAt)
{
    KeptRow row;
    // Written as UTC with milliseconds, the form resultOfRow reads back with fromString.
    row.keptAt = keptAt.toUTC().toString(Qt::ISODateWithMs);
    row.language = language;
    row.programVersion = programVersion();
    QStringList order;
    for (const qint16 question : test.QuestionOrder)
        order << QString::number(question);
    row.questionOrder = order.join(u',');
    for (const Answer answer : test.AnswerSheet)
        row.answers += answerLetter(answer);
    row.tallies = talliesText(result);
    row.dominantType = typeNumber(result.DominantType);
    // A balanced wing and no wing are both stored as 0; resultOfRow tells them apart by scoring
    // the answers again.
    row.wing = result.Wing == WingBalanced ? 0 : typeNumber(result.Wing);
    row.wingDescribed = typeNumber(result.WingDescribed);
    return row;
}

std::optional<KeptResult> resultOfRow(const KeptRow &row)
{
    const std::optional<TestState> test = testOfRow(row);
    QDateTime keptAt = QDateTime::fromString(row.keptAt, Qt::ISODateWithMs);
    if (!test || !keptAt.isValid())
        return std::nullopt;
    // A fresh state holds no result from an earlier test, so a balanced wing's described type must
    // come from the row.
    ProgramState scored;
    scored.test = *test;
    scoreAnswers(scored);
    TestResult &result = scored.result;
    const int wing = result.Wing == WingBalanced ? 0 : typeNumber(result.Wing);
    // Tallies are compared as text, so a tally edited in the file, or an answer changed without
    // its scores, marks the row damaged.
    if (row.tallies != talliesText(result) || row.dominantType != typeNumber(result.DominantType) ||
        row.wing != wing)
        return std::nullopt;
    // A balanced wing shows the description an earlier result of the run chose; any
    // other shows its own.
    if (result.Wing == WingBalanced) {
        // A stored number from 0 to 9 becomes that number minus one: 3 becomes slot 2.
        if (row.wingDescribed < 0 || row.wingDescribed > TypeCount)
            return std::nullopt;
        result.WingDescribed = row.wingDescribed - 1;
    } else if (row.wingDescribed != wing) {
        return std::nullopt;
    }
    return KeptResult{row.id, keptAt.toUTC(), row.language, row.programVersion, *test, result};
}
