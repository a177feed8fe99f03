// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/userfolders.h"

#include "engine/appidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

// An unset variable reads as empty, and the empty string is not absolute, so both cases come back
// empty; a relative value such as "home/u" is dropped the same way.
QString absoluteEnvironmentPath(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

bool isPrivateFolder(const QString &path)
{
    struct stat info = {};
    // lstat rather than stat, so a symbolic link to a folder fails the S_ISDIR test below instead
    // of being judged by its target.
    if (path.isEmpty() || QDir::isRelativePath(path) ||
        lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // No group or other permission bits may be set: mode 0700 passes, 0750 or 0755 fails.
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

bool makePrivateFolder(const QString &path, bool withParents)
{
    // QFileInfo::exists follows links, so a dangling link reads as missing; the isSymLink test
    // keeps anything from being made through it.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        const bool made = withParents ? QDir().mkpath(path) : QDir().mkdir(path);
        // Only the last folder is set to owner-only; parents made by mkpath keep the default mode.
        if (made)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The answer comes from the check, not from whether anything was made, so a folder that was
    // already there with mode 0755 gives false.
    return isPrivateFolder(path);
}

bool makeOwnFolder(const QString &path)
{
    if (QDir::isRelativePath(path))
        return false;
    const QString folder = QDir::cleanPath(path);
    const auto ownFolder = [](const QString &where) {
        struct stat info = {};
        return stat(QFile::encodeName(where).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
               info.st_uid == geteuid();
    };
    // The nearest folder that is there decides whether anything may be made below it.
    QString existing = folder;
    // Climbs to the nearest ancestor that exists, where a dangling link counts as existing: for
    // /home/u/.config/a/b with only /home/u/.config there, the climb stops at .config.
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const QString parent = QFileInfo(existing).path();
        // The parent of "/" is "/", so reaching the root with nothing found ends the climb with
        // false.
        if (parent == existing)
            return false;
        existing = parent;
    }
    if (!ownFolder(existing))
        return false;
    // When folders had to be made, the target is checked again after mkpath.
    return existing == folder || (QDir().mkpath(folder) && ownFolder(folder));
}

QString privateCacheFolder()
{
    // From the environment alone, so that every copy of the program finds the same one.
    QString cache = absoluteEnvironmentPath("XDG_CACHE_HOME");
    if (cache.isEmpty()) {
        const QString home = absoluteEnvironmentPath("HOME");
        if (home.isEmpty())
            return QString();
        cache = home + QStringLiteral("/.cache");
    }
    const QString folder = cache + u'/' + programFileName();
    return makePrivateFolder(folder, true) ? folder : QString();
}
