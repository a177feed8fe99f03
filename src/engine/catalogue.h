// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

inline constexpr int TypeCount = 9;
// The slot of no type: what a result holds where no test has assigned a type yet.
inline constexpr int NoType = -1;

constexpr bool isTypeSlot(int slot)
{
    return slot >= 0 && slot < TypeCount;
}

// Text shown between the wing line and the wing's description.
QString wingExplanation();

// The constant names and descriptions of the nine personality types (slot t - 1 holds type t),
// in the user's language. Types are known by their slots; the texts are for display only.
class TypeCatalogue
{
public:
    // Empty for NoType.
    QString typeName(int slot) const;
    // The name where it stands inside a sentence or after a colon ("Your personality type is
    // The Observer"): a language may write its article there in lower case or use another
    // case than in the chart's legend and the headings. English keeps the same text.
    QString typeNameInSentence(int slot) const;
    QString typeDescription(int slot) const;
};
