#pragma once

#include <QString>

inline constexpr int TypeCount = 9;

// Text shown between the wing line and the wing's description.
QString wingExplanation();

// The constant names and descriptions of the nine personality types (slot t - 1 holds type t).
class TypeCatalogue
{
public:
    QString typeName(int slot) const;
    QString typeDescription(int slot) const;
    // Slot whose name equals the given text exactly, or -1.
    int slotOf(const QString &name) const;
    // Description of the type with this exact name; empty when no type has it.
    QString descriptionOf(const QString &name) const;
};
