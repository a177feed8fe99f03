// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/programstate.h"
#include "history/resultstore.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QList>

class ResultHistory;

// The kept results, newest first, as a table over the history file's rows: their number is
// asked when the list is (re)built, the rows themselves a page at a time as a view shows
// them, and only a few pages are held.
class KeptResultsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        KeptOnColumn,
        TypeColumn,
        WingColumn,
        ColumnCount
    };
    enum Role
    {
        IdRole = Qt::UserRole + 1, // qint64
        KeptAtRole,                // QDateTime, UTC
        DamagedRole,               // bool: listed, never shown as a result
        TypeSlotRole,              // int, the dominant type's slot
        WingSlotRole,              // int, a slot or WingBalanced
    };

    explicit KeptResultsModel(ResultHistory &history);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // After a result was kept (it is the newest), and after anything else changed.
    void resultKept();
    void reload();

private:
    struct Entry
    {
        qint64 id = 0;
        QDateTime keptAt;
        bool damaged = true;
        int typeSlot = NoType;
        int wing = NoType;
        QString typeName;
        QString wingName;
    };
    const Entry *entry(int row) const;
    Entry entryOf(const KeptRow &row) const;

    ResultHistory &m_history;
    int m_rows = 0;
    // Pages of rows by their number; a few at most.
    mutable QHash<int, QList<Entry>> m_pages;
    // Where a type name and a wing's name are found.
    mutable ProgramState m_names;
};
