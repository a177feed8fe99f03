// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/instancelock.h"

#include "engine/appidentity.h"
#include "engine/userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Removes whatever stands where the lock file goes: a file, a link, a pipe, a folder.
void clearLockPlace(const QString &path)
{
    const QFileInfo place(path);
    if (place.isDir() && !place.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// What the lock file says, for a person who looks: the holder's number, the
// program and the machine.
QByteArray holderNote()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           programFileName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

InstanceLock::InstanceLock() = default;

InstanceLock::~InstanceLock()
{
    release();
}

QString InstanceLock::folder()
{
    // The session's runtime folder; a missing one is made, as the desktop would.
    const QString runtime = absoluteEnvironmentPath("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && makePrivateFolder(runtime, false))
        return runtime;
    // Without one, a place that depends on the user alone, so that copies started
    // with and without a home or a session find the same lock.
    const QString systemRuntime = QStringLiteral("/run/user/%1").arg(geteuid());
    if (isPrivateFolder(systemRuntime))
        return systemRuntime;
    const QString temporary = QStringLiteral("/tmp/%1-%2").arg(programFileName()).arg(geteuid());
    if (makePrivateFolder(temporary, false))
        return temporary;
    // Another user made that one first.
    return privateCacheFolder();
}

QString InstanceLock::fileName()
{
    const QString where = folder();
    return where.isEmpty() ? QString() : where + u'/' + programFileName() + QStringLiteral(".lock");
}

InstanceLock::Outcome InstanceLock::acquire()
{
    release();
    const QString path = fileName();
    if (path.isEmpty())
        return Outcome::NoPrivatePlace;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a pipe or a device at the name is seen, not waited on.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Something else than a file is cleared without being opened.
        struct stat there = {};
        if (::lstat(name.constData(), &there) == 0 && !S_ISREG(there.st_mode)) {
            clearLockPlace(path);
            continue;
        }
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0600);
        if (fd < 0 && (errno == EROFS || errno == EACCES))
            fd = ::open(name.constData(), O_RDONLY | flags); // a read-only place
        if (fd < 0) {
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EACCES) {
                clearLockPlace(path);
                continue;
            }
            return Outcome::Unwritable;
        }
        struct stat held = {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != geteuid()) {
            ::close(fd);
            clearLockPlace(path);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Outcome::HeldElsewhere;
            return Outcome::Unwritable;
        }
        // The holder before may have removed the file between our open and our lock:
        // the lock counts only on the file that is at the name now.
        struct stat now = {};
        if (::lstat(name.constData(), &now) != 0 || now.st_dev != held.st_dev ||
            now.st_ino != held.st_ino) {
            ::close(fd);
            continue;
        }
        const QByteArray note = holderNote();
        if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, note.constData(), size_t(note.size()), 0) < 0)
            qWarning("could not note the holder in %s", name.constData());
        m_path = path;
        m_fd = fd;
        return Outcome::Acquired;
    }
    return Outcome::Unwritable;
}

void InstanceLock::release()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no other copy takes a lock on a file that is
    // about to go.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
