// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "sqlite/sqlstatus.h"

#include <QSqlError>

StoreStatus statusOfError(const QSqlError &error)
{
    const QString detail = error.text();
    // SQLite's primary result codes, as Qt's driver gives them.
    switch (error.nativeErrorCode().toInt()) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return {StoreStatus::Busy, detail};
    case 8: // SQLITE_READONLY
        return {StoreStatus::ReadOnly, detail};
    case 13: // SQLITE_FULL
        return {StoreStatus::Full, detail};
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return {StoreStatus::Corrupt, detail};
    default:
        return {StoreStatus::Failed, detail};
    }
}
