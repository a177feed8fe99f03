// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "sqlite/schema.h"

#include "sqlite/sqlstatus.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Version 1: one row per kept result (as KeptRow describes it). The ids are never given
// again, so that a result deleted is never mistaken for one kept later.
const char *const Version1[] = {
    "CREATE TABLE results ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " kept_at TEXT NOT NULL,"
    " language TEXT NOT NULL,"
    " program_version TEXT NOT NULL,"
    " question_order TEXT NOT NULL,"
    " answers TEXT NOT NULL,"
    " tallies TEXT NOT NULL,"
    " dominant_type INTEGER NOT NULL,"
    " wing INTEGER NOT NULL,"
    " wing_described INTEGER NOT NULL)",
};

const SchemaStep Steps[] = {
    {0, Version1},
};

} // namespace

std::span<const SchemaStep> historySchemaSteps()
{
    return Steps;
}

int historySchemaVersion()
{
    return 1;
}

StoreStatus migrateSchema(QSqlDatabase &database, std::span<const SchemaStep> steps, int target)
{
    QSqlQuery query(database);
    for (;;) {
        // The version is read inside the step's transaction: two programs never take the
        // same step.
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return statusOfError(query.lastError());
        const auto fail = [&database](const QSqlError &error) {
            QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
            return statusOfError(error);
        };
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
            return fail(query.lastError());
        const int version = query.value(0).toInt();
        query.finish();
        if (version == target) {
            QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
            return {};
        }
        if (version > target) {
            QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
            return {StoreStatus::Newer, QStringLiteral("layout version %1").arg(version)};
        }
        const SchemaStep *step = nullptr;
        for (const SchemaStep &candidate : steps) {
            if (candidate.from == version)
                step = &candidate;
        }
        if (!step) {
            QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
            return {StoreStatus::Failed,
                    QStringLiteral("no step from layout version %1").arg(version)};
        }
        for (const char *statement : step->statements) {
            if (!query.exec(QString::fromLatin1(statement)))
                return fail(query.lastError());
        }
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1)) ||
            !query.exec(QStringLiteral("COMMIT")))
            return fail(query.lastError());
    }
}
