// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "history/keptresult.h"
#include "history/resultstore.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class KeptResultsModel;
class QAbstractItemModel;

// What stopped a request to the history, in the words the user is told.
struct HistoryFault
{
    enum Kind
    {
        None,
        Unavailable, // no place for the file, or it cannot be opened
        Busy,        // another program holds the file
        ReadOnly,    // the file or its folder cannot be written
        Full,        // the disk is full
        // The file was damaged: it was moved aside and a new, empty history started, in
        // which the request was then done (a result asked to be kept is kept).
        StartedAfresh,
        Newer,   // written by a newer version of the program: left as it is
        Damaged, // the kept result's scores are not those its answers give
        Missing, // no such kept result
        Failed,  // anything else
    };
    Kind kind = None;
    QString message;

    explicit operator bool() const { return kind != None; }
};

Q_DECLARE_METATYPE(HistoryFault)

// The user's own history of results, kept in one SQLite file through the store module.
// The file is opened at the first request, and again after a request that could not open
// it. A request that fails leaves everything shown as it was and says why; a file found
// damaged is moved aside, never deleted, and the history starts afresh. Every request
// takes the calling (GUI) thread for a moment: one row, or one page of the list.
class ResultHistory : public QObject
{
    Q_OBJECT
public:
    ResultHistory(std::unique_ptr<ResultStore> store, const QString &fileName,
                  QObject *parent = nullptr);
    ~ResultHistory() override;

    // The history in resultHistoryFile() through the loaded store module; null, with the
    // reason, when the module cannot be loaded.
    static std::unique_ptr<ResultHistory> load(QString *reason = nullptr);

    QString fileName() const { return m_fileName; }

    // Keeps a result shown now, in a transaction of its own; its id goes to id.
    HistoryFault keep(const TestState &test, const TestResult &result, const QString &language,
                      const QDateTime &keptAt = QDateTime::currentDateTimeUtc(),
                      qint64 *id = nullptr);
    // The kept result, its scores computed again from its answers; Damaged when they
    // differ from the kept ones (it is then never shown as a result).
    HistoryFault open(qint64 id, KeptResult *result);
    // Removes one kept result, or all: their content leaves the file.
    HistoryFault remove(qint64 id);
    HistoryFault removeAll();

    // The kept results, newest first: the file's rows, read a page at a time as a view
    // shows them. Columns kept on, type, wing; the roles of KeptResultsModel. Owned by
    // the history; it follows every change made through it.
    QAbstractItemModel *results();

Q_SIGNALS:
    // A fault met while the list was read (the request that met it has no caller to
    // tell): the list shows what it could.
    void faultMet(const HistoryFault &fault);

private:
    friend class KeptResultsModel;

    // Opens the file unless it is open; corrupt tells a damaged file (not opened).
    HistoryFault ensureOpen(bool *corrupt);
    HistoryFault startAfresh();
    void closeStore();
    HistoryFault request(const std::function<StoreStatus()> &work);
    HistoryFault faultOf(const StoreStatus &status) const;
    HistoryFault fault(HistoryFault::Kind kind, const QString &message) const;
    // For the list: the rows of a page and their number, or nothing when the file could
    // not be read; a damaged file is seen to after the list has been read.
    bool readCount(int *rows);
    bool readPage(int offset, int limit, QList<KeptRow> *rows);
    void readFailed(const StoreStatus &status, const HistoryFault &known = {});
    void changed();

    std::unique_ptr<ResultStore> m_store;
    QString m_fileName;
    bool m_open = false;
    QPointer<KeptResultsModel> m_model;
    bool m_recoveryDue = false;
};
