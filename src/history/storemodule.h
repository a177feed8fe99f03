// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "history/resultstore.h"

#include <QScopedValueRollback>
#include <QString>

#include <memory>

// The module that keeps results in SQLite: the only part of the program that links the SQL
// library, loaded when the history is first used, never at start-up. Where it is installed
// beside the program (lib/<architecture>/rodezizoviz/ under the program's prefix).
QString resultStoreModuleFile();

// Loads the module (once: it stays loaded) and makes a store of it; null, with the reason,
// when the module cannot be loaded or is not the program's.
std::unique_ptr<ResultStore> loadResultStore(QString *reason = nullptr);

// Loads the module from another file for as long as it lives (tests run from their own
// folders).
class ScopedResultStoreModule
{
public:
    explicit ScopedResultStoreModule(const QString &moduleFile);

private:
    QScopedValueRollback<QString> m_replaced;
};
