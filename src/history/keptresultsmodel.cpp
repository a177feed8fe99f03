// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "history/keptresultsmodel.h"

#include "engine/resulttexts.h"
#include "history/resulthistory.h"

#include <QLocale>

namespace {

// Rows read at once, and pages held: a screenful or two of rows each.
constexpr int PageRows = 64;
// With 64 rows a page, at most 512 entries are held at once.
constexpr int PagesHeld = 8;

} // namespace

// Owned by the history object, so the model goes when it does; a failed count leaves an empty
// list.
KeptResultsModel::KeptResultsModel(ResultHistory &history)
    : QAbstractTableModel(&history), m_history(history)
{
    m_history.readCount(&m_rows);
}

int KeptResultsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: an item has no children.
    return parent.isValid() ? 0 : m_rows;
}

int KeptResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// An entry starts out damaged and keeps only its id and time unless its row checks out.
KeptResultsModel::Entry KeptResultsModel::entryOf(const KeptRow &row) const
{
    Entry entry;
    entry.id = row.id;
    entry.keptAt = QDateTime::fromString(row.keptAt, Qt::ISODateWithMs);
    const std::optional<KeptResult> kept = resultOfRow(row);
    if (!kept)
        return entry;
    entry.damaged = false;
    entry.typeSlot = kept->result.DominantType;
    entry.wing = kept->result.Wing;
    // wingName reads the result from m_names, so this row's result is copied in first.
    m_names.result = kept->result;
    entry.typeName = m_names.catalogue.typeName(entry.typeSlot);
    entry.wingName = wingName(m_names);
    return entry;
}

const KeptResultsModel::Entry *KeptResultsModel::entry(int row) const
{
    if (row < 0 || row >= m_rows)
        return nullptr;
    // Row 130 lies in page 2, read from offset 128, as the page's third entry.
    const int page = row / PageRows;
    auto held = m_pages.constFind(page);
    if (held == m_pages.cend()) {
        QList<KeptRow> rows;
        // A failed read stores nothing, so the next request for the page tries again.
        if (!m_history.readPage(page * PageRows, PageRows, &rows))
            return nullptr;
        QList<Entry> entries;
        entries.reserve(rows.size());
        for (const KeptRow &kept : std::as_const(rows))
            entries << entryOf(kept);
        // When eight pages are held, all are dropped before the new one is stored, which keeps the
        // number held within the limit.
        if (m_pages.size() >= PagesHeld)
            m_pages.clear();
        held = m_pages.insert(page, entries);
    }
    const int inPage = row % PageRows;
    // A page read back shorter than the count promised gives null for the rows it lacks.
    return inPage < held->size() ? &held->at(inPage) : nullptr;
}

QVariant KeptResultsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry *kept = entry(index.row());
    if (!kept)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case KeptOnColumn:
            // Kept in UTC, shown in local time in the locale's short format.
            return QLocale().toString(kept->keptAt.toLocalTime(), QLocale::ShortFormat);
        case TypeColumn:
            // A damaged entry has no type name, so its place shows the word instead.
            return kept->damaged ? tr("Damaged") : kept->typeName;
        case WingColumn:
            return kept->wingName;
        }
        return {};
    case IdRole:
        return kept->id;
    case KeptAtRole:
        return kept->keptAt;
    case DamagedRole:
        return kept->damaged;
    case TypeSlotRole:
        return kept->typeSlot;
    case WingSlotRole:
        return kept->wing;
    }
    return {};
}

QVariant KeptResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case KeptOnColumn:
        return tr("Kept on");
    case TypeColumn:
        return tr("Type");
    case WingColumn:
        return tr("Wing");
    }
    return {};
}

void KeptResultsModel::resultKept()
{
    int rows = 0;
    // New rows come first, so exactly one more row is a single insertion at row 0; any other
    // count, or a failed read, rebuilds the list.
    if (!m_history.readCount(&rows) || rows != m_rows + 1)
        return reload();
    beginInsertRows({}, 0, 0);
    // Every held row has moved down by one, so no held page still matches its page number.
    m_pages.clear();
    m_rows = rows;
    endInsertRows();
}

void KeptResultsModel::reload()
{
    beginResetModel();
    m_pages.clear();
    m_rows = 0;
    // A failed count leaves the list empty.
    m_history.readCount(&m_rows);
    endResetModel();
}
