// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/questionbank.h"

#include <QString>

// How the English report, document and review list write each answer.
inline QString englishCaption(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return QStringLiteral("Yes");
    case Answer::No:
        return QStringLiteral("No");
    case Answer::MayBe:
        return QStringLiteral("May Be");
    case Answer::None:
        break;
    }
    return QString();
}
