// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/scoring.h"
#include "engine/teststate.h"
#include "history/resultstore.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A kept result, checked: its scores are those its answers give.
struct KeptResult
{
    qint64 id = 0;
    QDateTime keptAt; // UTC
    QString language;
    QString programVersion;
    TestState test;
    TestResult result;
};

// The row that keeps a result shown now: the test's order and answers, the result's
// tallies, dominant type and wing, and the time (in UTC), language and program version.
KeptRow rowForResult(const TestState &test, const TestResult &result, const QString &language,
                     const QDateTime &keptAt);

// The result a row holds, its scores computed again from its answers; empty when the row
// is damaged: an order that is no order of the 54 questions, an answer missing or unknown,
// a time that is none, or stored scores other than those the answers give.
std::optional<KeptResult> resultOfRow(const KeptRow &row);
