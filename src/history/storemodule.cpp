// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "history/storemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {

QString &moduleOverride()
{
    static QString file;
    return file;
}

} // namespace

QString resultStoreModuleFile()
{
    if (!moduleOverride().isEmpty())
        return moduleOverride();
    // The path from the program's folder, the same in the build tree as where installed.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" RDZ_STORE_MODULE_FROM_PROGRAM));
}

std::unique_ptr<ResultStore> loadResultStore(QString *reason)
{
    QPluginLoader loader(resultStoreModuleFile());
    QObject *module = loader.instance();
    auto *factory = qobject_cast<ResultStoreFactory *>(module);
    if (!factory) {
        if (reason)
            *reason = module ? QStringLiteral("%1 is no result store").arg(loader.fileName())
                             : loader.errorString();
        return nullptr;
    }
    return factory->createStore();
}

ScopedResultStoreModule::ScopedResultStoreModule(const QString &moduleFile)
    : m_replaced(moduleOverride(), moduleFile)
{
}
