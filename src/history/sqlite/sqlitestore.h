// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "history/resultstore.h"

#include <QString>

class QSqlDatabase;

// The results kept in an SQLite file through Qt's SQLite driver (Debian package
// libqt6sql6-sqlite): a write-ahead log, so that a program killed in the middle of a
// write leaves the file whole; secure deletion, so that a removed result's content is
// overwritten in the file, and the log emptied after each removal. One connection of
// its own per store.
class SqliteResultStore : public ResultStore
{
public:
    SqliteResultStore();
    ~SqliteResultStore() override;
    SqliteResultStore(const SqliteResultStore &) = delete;
    SqliteResultStore &operator=(const SqliteResultStore &) = delete;

    StoreStatus open(const QString &fileName) override;
    void close() override;
    StoreStatus insert(const KeptRow &row, qint64 *id) override;
    StoreStatus count(int *rows) override;
    StoreStatus newestFirst(int offset, int limit, QList<KeptRow> *rows) override;
    StoreStatus row(qint64 id, KeptRow *row) override;
    StoreStatus remove(qint64 id) override;
    StoreStatus removeAll() override;

private:
    QSqlDatabase database() const;
    StoreStatus removeWhere(const QString &condition, const QVariant &value);

    QString m_connection;
};
