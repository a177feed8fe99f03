#pragma once

#include <QString>
#include <QStringView>

inline constexpr int QuestionCount = 54;

// The three answer values, compared and shown exactly as written.
inline constexpr QStringView AnswerYes = u"Yes";
inline constexpr QStringView AnswerNo = u"No";
inline constexpr QStringView AnswerMayBe = u"May Be";

// The 54 constant questions of the test, each with the answer that scores.
namespace QuestionBank {

QString questionText(int bankIndex);
QString keyedAnswer(int bankIndex);

} // namespace QuestionBank
