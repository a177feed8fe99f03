#include "app/instancelock.h"

#include "engine/appidentity.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An absolute folder that exists, is no symbolic link, belongs to this user and lets
// nobody else in.
bool isPrivateFolder(const QString &path)
{
    struct stat info = {};
    if (path.isEmpty() || QDir::isRelativePath(path) ||
        lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// Makes the folder (with its parents when asked) private to this user if it is not
// there yet; true when it then is a private folder.
bool makePrivateFolder(const QString &path, bool withParents)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        const bool made = withParents ? QDir().mkpath(path) : QDir().mkdir(path);
        if (made)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return isPrivateFolder(path);
}

QString absoluteEnvironmentPath(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

// The user's cache folder from the environment alone, so that every copy of the
// program finds the same one.
QString cacheFolder()
{
    const QString cache = absoluteEnvironmentPath("XDG_CACHE_HOME");
    if (!cache.isEmpty())
        return cache;
    const QString home = absoluteEnvironmentPath("HOME");
    return home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
}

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
    const QString cache = cacheFolder();
    if (cache.isEmpty())
        return QString();
    const QString folder = cache + u'/' + programFileName();
    return makePrivateFolder(folder, true) ? folder : QString();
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
