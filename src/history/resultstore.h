// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

// What the program asks of the file that keeps the results: the narrow interface of the
// module the program loads only once the history is switched on (the module links the SQL
// library, the program does not). Rows cross it as the file holds them, unchecked.

#include <QList>
#include <QString>
#include <QtPlugin>

#include <memory>

// One kept result as its row holds it.
struct KeptRow
{
    qint64 id = 0;
    // When it was kept: UTC, ISO 8601 with milliseconds.
    QString keptAt;
    QString language;
    QString programVersion;
    // The bank indices of the 54 questions in the order they were asked, comma-separated.
    QString questionOrder;
    // The 54 answers in that order, one letter each: Y, N or M.
    QString answers;
    // The nine type tallies, comma-separated (halves as .5).
    QString tallies;
    // Type numbers 1 to 9; a wing of 0 is a balanced one.
    int dominantType = 0;
    int wing = 0;
    // The type whose description was shown for the wing (0 for none).
    int wingDescribed = 0;
};

// How a request to the file went: done, or what stopped it, with the database's own words.
struct StoreStatus
{
    enum Kind
    {
        Done,
        Busy,     // another program holds the file
        ReadOnly, // the file or its folder cannot be written
        Full,     // no room left on the disk
        Corrupt,  // the file is no database, or a damaged one
        Newer,    // made by a newer version of the program
        Missing,  // no such row
        Failed,   // anything else
    };
    Kind kind = Done;
    QString detail;

    bool ok() const { return kind == Done; }
};

class ResultStore
{
public:
    virtual ~ResultStore() = default;

    // Opens the file, which must exist (an empty file is a new history), brings its
    // layout up to date and switches on the write-ahead log and secure deletion.
    virtual StoreStatus open(const QString &fileName) = 0;
    // Ends every use of the file, so that it can be moved.
    virtual void close() = 0;
    // Keeps the row in a transaction of its own; its new id goes to id.
    virtual StoreStatus insert(const KeptRow &row, qint64 *id) = 0;
    virtual StoreStatus count(int *rows) = 0;
    // limit rows from the offset-th, the newest first.
    virtual StoreStatus newestFirst(int offset, int limit, QList<KeptRow> *rows) = 0;
    virtual StoreStatus row(qint64 id, KeptRow *row) = 0;
    // Removes the rows so that their content leaves the file (and its log) too.
    virtual StoreStatus remove(qint64 id) = 0;
    virtual StoreStatus removeAll() = 0;
};

class ResultStoreFactory
{
public:
    virtual ~ResultStoreFactory() = default;
    virtual std::unique_ptr<ResultStore> createStore() = 0;
};

#define ResultStoreFactory_iid "example.orvane.RoDezizovizIzuvaded.ResultStoreFactory/1"
Q_DECLARE_INTERFACE(ResultStoreFactory, ResultStoreFactory_iid)
