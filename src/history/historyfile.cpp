// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "history/historyfile.h"

#include "engine/appidentity.h"
#include "engine/userfolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files SQLite keeps beside the history: its write-ahead log and the log's index.
const char *const CompanionSuffixes[] = {"-wal", "-shm"};

bool environmentNamesDataFolder()
{
    return !absoluteEnvironmentPath("XDG_DATA_HOME").isEmpty() ||
           !absoluteEnvironmentPath("HOME").isEmpty();
}

// Makes the folder of this user's, closed to everyone else, or closes it when it is
// there: 0, or the error number of what stopped it.
int makeClosedFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) {
        const QString parent = QFileInfo(folder).path();
        if (!makeOwnFolder(parent))
            return QFileInfo(parent).isDir() ? EPERM : ENOENT;
        if (::mkdir(name.constData(), 0700) != 0)
            return errno;
        return ::chmod(name.constData(), 0700) == 0 ? 0 : errno;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return EPERM;
    if ((info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return errno;
    return 0;
}

} // namespace

QString resultHistoryFile()
{
    if (!environmentNamesDataFolder())
        return QString();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QDir::isAbsolutePath(data))
        return QString();
    return data + u'/' + programFileName() + QStringLiteral("/results.sqlite");
}

int prepareHistoryFile(const QString &fileName)
{
    if (!QDir::isAbsolutePath(fileName))
        return ENOENT;
    if (const int error = makeClosedFolder(QFileInfo(fileName).absolutePath()))
        return error;
    const QByteArray name = QFile::encodeName(fileName);
    // Made here, so that SQLite opens a file that is the user's alone; its log and the
    // log's index take the file's mode.
    const int fd =
        ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == ELOOP ? EPERM : errno;
    struct stat info = {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        error = EPERM;
    else if ((info.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0)
        error = errno;
    ::close(fd);
    return error;
}

QString moveHistoryFileAside(const QString &fileName)
{
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString aside = fileName + QStringLiteral(".damaged-") + stamp;
        if (attempt > 0)
            aside += u'-' + QString::number(attempt);
        const QByteArray target = QFile::encodeName(aside);
        struct stat info = {};
        bool taken = ::lstat(target.constData(), &info) == 0;
        for (const char *suffix : CompanionSuffixes)
            taken = taken || ::lstat(QByteArray(target + suffix).constData(), &info) == 0;
        if (taken)
            continue;
        const QByteArray source = QFile::encodeName(fileName);
        if (::rename(source.constData(), target.constData()) != 0)
            return QString();
        for (const char *suffix : CompanionSuffixes)
            ::rename(QByteArray(source + suffix).constData(),
                     QByteArray(target + suffix).constData());
        return aside;
    }
    return QString();
}
