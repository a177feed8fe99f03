// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "sqlite/sqlitestore.h"

#include "sqlite/schema.h"
#include "sqlite/sqlstatus.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString Driver = QStringLiteral("QSQLITE");
// Another program that holds the file is waited for this long (milliseconds): the
// program's own requests take a moment, and the window waits for them.
const QString Options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=50");
const QString Columns =
    QStringLiteral("id, kept_at, language, program_version, question_order, answers, tallies, "
                   "dominant_type, wing, wing_described");

KeptRow rowOf(const QSqlQuery &query)
{
    KeptRow row;
    row.id = query.value(0).toLongLong();
    row.keptAt = query.value(1).toString();
    row.language = query.value(2).toString();
    row.programVersion = query.value(3).toString();
    row.questionOrder = query.value(4).toString();
    row.answers = query.value(5).toString();
    row.tallies = query.value(6).toString();
    row.dominantType = query.value(7).toInt();
    row.wing = query.value(8).toInt();
    row.wingDescribed = query.value(9).toInt();
    return row;
}

// Runs the statement; false with the status of its error.
bool run(QSqlQuery &query, const QString &statement, StoreStatus *status)
{
    if (query.exec(statement))
        return true;
    *status = statusOfError(query.lastError());
    return false;
}

// Ends a transaction that went wrong, giving its status back.
StoreStatus rolledBack(QSqlDatabase database, const StoreStatus &status)
{
    QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
    return status;
}

} // namespace

SqliteResultStore::SqliteResultStore()
{
    static QAtomicInt stores;
    m_connection = QStringLiteral("results-%1").arg(stores.fetchAndAddRelaxed(1));
    QSqlDatabase::addDatabase(Driver, m_connection);
}

SqliteResultStore::~SqliteResultStore()
{
    close();
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase SqliteResultStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

StoreStatus SqliteResultStore::open(const QString &fileName)
{
    close();
    QSqlDatabase db = database();
    if (!db.isValid())
        return {StoreStatus::Failed, QStringLiteral("Qt's SQLite driver (%1) is not installed "
                                                    "(Debian package libqt6sql6-sqlite)")
                                         .arg(Driver)};
    db.setDatabaseName(fileName);
    db.setConnectOptions(Options);
    if (!db.open())
        return statusOfError(db.lastError());
    QSqlQuery query(db);
    StoreStatus status;
    // Per connection: removed content is overwritten, not only unlinked.
    if (!run(query, QStringLiteral("PRAGMA secure_delete = ON"), &status))
        return status;
    // The first statement that reads the file: a file that is no database fails here. A
    // newer program's file is not changed at all, not even switched to the log.
    if (!run(query, QStringLiteral("PRAGMA user_version"), &status))
        return status;
    if (query.next() && query.value(0).toInt() > historySchemaVersion())
        return {StoreStatus::Newer,
                QStringLiteral("layout version %1").arg(query.value(0).toInt())};
    if (!run(query, QStringLiteral("PRAGMA journal_mode = WAL"), &status))
        return status;
    if (!query.next() || query.value(0).toString() != u"wal") {
        const bool folderWritable = QFileInfo(QFileInfo(fileName).absolutePath()).isWritable();
        return {folderWritable ? StoreStatus::Failed : StoreStatus::ReadOnly,
                QStringLiteral("no write-ahead log")};
    }
    // With the log, a write is whole or absent after a crash of the program; the last
    // results before a power cut may be lost, never the file.
    if (!run(query, QStringLiteral("PRAGMA synchronous = NORMAL"), &status))
        return status;
    status = migrateSchema(db, historySchemaSteps(), historySchemaVersion());
    if (!status.ok())
        return status;
    // A file that claims the layout but lacks it is a damaged one.
    if (!query.prepare(QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM results")))
        return {StoreStatus::Corrupt, query.lastError().text()};
    return {};
}

void SqliteResultStore::close()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        db.close();
}

StoreStatus SqliteResultStore::insert(const KeptRow &row, qint64 *id)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    StoreStatus status;
    if (!run(query, QStringLiteral("BEGIN IMMEDIATE"), &status))
        return status;
    query.prepare(QStringLiteral("INSERT INTO results (kept_at, language, program_version, "
                                 "question_order, answers, tallies, dominant_type, wing, "
                                 "wing_described) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &value :
         {QVariant(row.keptAt), QVariant(row.language), QVariant(row.programVersion),
          QVariant(row.questionOrder), QVariant(row.answers), QVariant(row.tallies),
          QVariant(row.dominantType), QVariant(row.wing), QVariant(row.wingDescribed)})
        query.addBindValue(value);
    if (!query.exec())
        return rolledBack(db, statusOfError(query.lastError()));
    const qint64 kept = query.lastInsertId().toLongLong();
    if (!run(query, QStringLiteral("COMMIT"), &status))
        return rolledBack(db, status);
    *id = kept;
    return {};
}

StoreStatus SqliteResultStore::count(int *rows)
{
    QSqlQuery query(database());
    StoreStatus status;
    if (!run(query, QStringLiteral("SELECT count(*) FROM results"), &status))
        return status;
    if (!query.next())
        return statusOfError(query.lastError());
    *rows = query.value(0).toInt();
    return {};
}

StoreStatus SqliteResultStore::newestFirst(int offset, int limit, QList<KeptRow> *rows)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + Columns +
                  QStringLiteral(" FROM results ORDER BY id DESC LIMIT ? OFFSET ?"));
    query.addBindValue(limit);
    query.addBindValue(offset);
    if (!query.exec())
        return statusOfError(query.lastError());
    rows->clear();
    while (query.next())
        rows->append(rowOf(query));
    // A row that cannot be read ends the list early: that is the error, not its end.
    if (query.lastError().isValid())
        return statusOfError(query.lastError());
    return {};
}

StoreStatus SqliteResultStore::row(qint64 id, KeptRow *row)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + Columns +
                  QStringLiteral(" FROM results WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec())
        return statusOfError(query.lastError());
    if (!query.next())
        return query.lastError().isValid() ? statusOfError(query.lastError())
                                           : StoreStatus{StoreStatus::Missing, {}};
    *row = rowOf(query);
    return {};
}

StoreStatus SqliteResultStore::removeWhere(const QString &condition, const QVariant &value)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    StoreStatus status;
    if (!run(query, QStringLiteral("BEGIN IMMEDIATE"), &status))
        return status;
    query.prepare(QStringLiteral("DELETE FROM results") + condition);
    if (value.isValid())
        query.addBindValue(value);
    if (!query.exec())
        return rolledBack(db, statusOfError(query.lastError()));
    if (value.isValid() && query.numRowsAffected() == 0)
        return rolledBack(db, {StoreStatus::Missing, {}});
    if (!run(query, QStringLiteral("COMMIT"), &status))
        return rolledBack(db, status);
    // The log still holds the pages as they were before: they go into the file, where the
    // content is already overwritten, and the log is emptied.
    if (!run(query, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), &status))
        return status;
    return {};
}

StoreStatus SqliteResultStore::remove(qint64 id)
{
    return removeWhere(QStringLiteral(" WHERE id = ?"), id);
}

StoreStatus SqliteResultStore::removeAll()
{
    return removeWhere(QString(), QVariant());
}
