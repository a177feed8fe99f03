#pragma once

#include "engine/catalogue.h"

#include <QString>
#include <QtGlobal>

#include <array>

struct ProgramState;

// What scoring makes of one answer sheet; fields a run does not assign keep their old value.
struct TestResult
{
    std::array<double, TypeCount> TypeTally{};
    qint16 TopScore = 0;
    QString DominantType;
    QString LeftWingName;
    QString RightWingName;
    qint16 LeftWingScore = 0;
    qint16 RightWingScore = 0;
    QString WingName;
    QString WingDescription;
    QString BalancedLeftName;
    QString BalancedLeftDescription;
    QString BalancedRightName;
    QString BalancedRightDescription;
};

inline constexpr QStringView WingBalanced = u"Balanced";

// Nearest integer, halves to even, as a signed 16-bit integer.
qint16 round16(double value);

// Tally, dominant type, neighbours and wing, in that order.
void scoreAnswers(ProgramState &state);

// Bar height of type (1..9) in percent.
int chartPercent(const TestResult &result, int type);
