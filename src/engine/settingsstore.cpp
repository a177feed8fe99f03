// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/settingsstore.h"

#include "engine/appidentity.h"
#include "engine/userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a settings write may wait for the file's lock, and how old a lock may be
// before it counts as left over: a write takes a few milliseconds.
const int LockWaitMs = 200;
const int StaleLockMs = 1000;

// Qt's configuration folder, as QSettings takes it: once, when first asked.
QString configFolder()
{
    static const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder;
}

bool environmentNamesConfigFolder()
{
    return !absoluteEnvironmentPath("XDG_CONFIG_HOME").isEmpty() ||
           !absoluteEnvironmentPath("HOME").isEmpty();
}

// A plain file of this user's, or nothing at all.
bool isOwnFileOrAbsent(const QString &path)
{
    struct stat info = {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

// Whether opening the file to read it returns at once: a regular file, or nothing.
bool readsWithoutWaiting(const QString &path)
{
    struct stat info = {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return true; // nothing there, or nothing QSettings could open either
    return S_ISREG(info.st_mode);
}

// Takes and gives back the lock the settings write will take, clearing one left over.
bool lockCanBeTaken(const QString &lockPath)
{
    if (!isOwnFileOrAbsent(lockPath))
        return false;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(StaleLockMs);
    if (!lock.tryLock(LockWaitMs))
        return false;
    lock.unlock();
    return true;
}

// Whether a settings file at the path can be read and written without waiting and
// without writing anywhere but in this user's own folders.
bool settingsFileUsable(const QString &path)
{
    return QDir::isAbsolutePath(path) && isOwnFileOrAbsent(path) &&
           makeOwnFolder(QFileInfo(path).absolutePath()) &&
           lockCanBeTaken(path + QStringLiteral(".lock"));
}

} // namespace

QString settingsFileName()
{
    return configFolder() + u'/' + programFileName() + u'/' + programFileName() +
           QStringLiteral(".ini");
}

QSettings settingsStore()
{
    const QString path = settingsFileName();
    if (!readsWithoutWaiting(path))
        return {QString(), QSettings::IniFormat};
    return {path, QSettings::IniFormat};
}

bool settingsWritable(const QSettings &settings)
{
    return environmentNamesConfigFolder() && settingsFileUsable(settings.fileName());
}

namespace {

QString keepHistoryKey()
{
    return QStringLiteral("Settings/KeepHistory");
}

} // namespace

bool keepsResultHistory()
{
    return settingsStore().value(keepHistoryKey()).toString() == u"true";
}

bool setKeepsResultHistory(bool keep)
{
    QSettings settings = settingsStore();
    if (!settingsWritable(settings))
        return false;
    settings.setValue(keepHistoryKey(), keep ? QStringLiteral("true") : QStringLiteral("false"));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void keepQtSettingsUsable()
{
    const auto use = [](const QString &folder) {
        if (folder.isEmpty() || !settingsFileUsable(folder + QStringLiteral("/QtProject.conf")))
            return false;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        return true;
    };
    if ((environmentNamesConfigFolder() && use(configFolder())) || use(privateCacheFolder()))
        return;
    // New and private: nothing in it waits or leads elsewhere.
    static const QTemporaryDir forThisRun(QDir::tempPath() + u'/' + programFileName() +
                                          QStringLiteral("-XXXXXX"));
    if (forThisRun.isValid())
        use(forThisRun.path());
}
