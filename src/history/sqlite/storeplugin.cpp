// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "history/resultstore.h"
#include "sqlite/sqlitestore.h"

#include <QObject>

// What the program finds in the module it loads: the maker of SQLite stores.
class SqliteStoreModule : public QObject, public ResultStoreFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ResultStoreFactory_iid)
    Q_INTERFACES(ResultStoreFactory)
public:
    std::unique_ptr<ResultStore> createStore() override
    {
        return std::make_unique<SqliteResultStore>();
    }
};

#include "storeplugin.moc"
