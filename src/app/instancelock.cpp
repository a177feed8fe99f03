// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/instancelock.h"

#include "engine/appidentity.h"
#include "engine/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

bool isLiving(qint64 pid)
{
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// Whether the lock file names a copy of the program that runs on this machine now: a
// living process whose executable carries the name of the application that wrote
// the lock, so that a number taken over by another process after a crash is no copy.
bool heldByLivingCopy(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    if (host != QSysInfo::machineHostName() || !isLiving(pid))
        return false;
    const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    // A process of another user cannot be looked into: it counts as living.
    return executable.isEmpty() || QFileInfo(executable).fileName() == application;
}

// Removes whatever stands where the lock file goes: a file, a link, a folder.
void clearLockPlace(const QString &path)
{
    const QFileInfo place(path);
    if (place.isDir() && !place.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

InstanceLock::InstanceLock() = default;

InstanceLock::~InstanceLock() = default;

QString InstanceLock::folder()
{
    // The session's runtime folder; a missing one is made, as the desktop would.
    const QString runtime = absoluteEnvironmentPath("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && makePrivateFolder(runtime, false))
        return runtime;
    return privateCacheFolder();
}

QString InstanceLock::fileName()
{
    const QString where = folder();
    return where.isEmpty() ? QString() : where + u'/' + programFileName() + QStringLiteral(".lock");
}

bool InstanceLock::acquire()
{
    const QString path = fileName();
    if (path.isEmpty())
        return true;
    m_lock = std::make_unique<QLockFile>(path);
    // Staleness is judged here from the holder's process, never from the file's age.
    m_lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_lock->tryLock(0))
            return true;
        if (m_lock->error() != QLockFile::LockFailedError)
            break;
        if (heldByLivingCopy(*m_lock)) {
            m_lock.reset();
            return false;
        }
        clearLockPlace(path);
    }
    // A lock that cannot be written says nothing about another copy: run without one.
    m_lock.reset();
    return true;
}

void InstanceLock::release()
{
    m_lock.reset();
}
