// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/settingsstore.h"

#include "engine/appidentity.h"
#include "engine/userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a settings write may wait for the file's lock, and how old a lock may be
// before it counts as left over: a write takes a few milliseconds.
const int LockWaitMs = 200;
const int StaleLockMs = 1000;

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

} // namespace

QSettings settingsStore()
{
    return {QSettings::IniFormat, QSettings::UserScope, programFileName(), programFileName()};
}

bool settingsWritable(const QSettings &settings)
{
    const QString path = settings.fileName();
    if (QDir::isRelativePath(path) || !environmentNamesConfigFolder())
        return false;
    if (!isOwnFileOrAbsent(path))
        return false;
    // The folder the write would make anyway, made first so that its lock can be tried.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return lockCanBeTaken(path + QStringLiteral(".lock"));
}
