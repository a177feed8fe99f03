// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "history/resultstore.h"

#include <span>

class QSqlDatabase;

// One step of the history file's layout, from one version (PRAGMA user_version) to the next.
struct SchemaStep
{
    int from;
    // The statements that make version from + 1 out of version from.
    std::span<const char *const> statements;
};

// The steps from an empty file (version 0) to the layout this program writes.
std::span<const SchemaStep> historySchemaSteps();
// The version of that layout.
int historySchemaVersion();

// Brings the file's layout to the target version, one step at a time, each step and its
// new version in one transaction: a step that fails leaves the file at the version before
// it. A file of a later version than the target is left untouched (Newer).
StoreStatus migrateSchema(QSqlDatabase &database, std::span<const SchemaStep> steps, int target);
