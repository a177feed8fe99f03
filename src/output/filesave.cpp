// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/filesave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Closes the descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now; false when the close reported an error (a late write failure on
    // some file systems).
    bool reset()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// The outcome of one attempt: errno of the failure (0 on success), and whether the
// file that was at the name has been touched.
struct Attempt
{
    int error = 0;
    bool oldFileTouched = false;
};

bool writeAll(int fd, const QByteArray &content)
{
    for (qint64 written = 0; written < content.size();) {
        const ssize_t chunk = ::pwrite(fd, content.constData() + written,
                                       size_t(content.size() - written), off_t(written));
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk <= 0) {
            if (chunk == 0)
                errno = EIO;
            return false;
        }
        written += chunk;
    }
    return true;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// A new file beside the target, under a short name of its own so that it fits
// whatever the length of the target's name.
Descriptor createTemporary(const QByteArray &folder, QByteArray *name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 64; ++attempt) {
        QByteArray candidate = folder + "/.rdz-";
        for (int i = 0; i < 8; ++i)
            candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        candidate += ".tmp";
        const int fd = ::open(candidate.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *name = candidate;
            return Descriptor(fd);
        }
        if (errno != EEXIST)
            return Descriptor();
    }
    return Descriptor();
}

// Writes a complete new file beside the target and renames it over the target: the
// old file stays whole until the rename, which replaces it in one step.
Attempt replaceWhole(const QByteArray &target, const struct stat *existing,
                     const QByteArray &content)
{
    QByteArray temporary;
    Descriptor file = createTemporary(folderOf(target), &temporary);
    if (!file.valid())
        return {errno};
    const auto fail = [&temporary](int error) {
        ::unlink(temporary.constData());
        return Attempt{error};
    };
    if (existing) {
        // The new file takes the old one's place: it keeps its mode, and its owner
        // when root saves over another user's file.
        if (::fchmod(file.get(), existing->st_mode & 07777) != 0)
            return fail(errno);
        if (::geteuid() == 0 && ::fchown(file.get(), existing->st_uid, existing->st_gid) != 0)
            return fail(errno);
    }
    if (!writeAll(file.get(), content) || ::fsync(file.get()) != 0 || !file.reset())
        return fail(errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    const Descriptor folder(::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY));
    if (folder.valid())
        ::fsync(folder.get());
    return {};
}

// Where the folder takes no new file but the file itself may be written: the space
// for the whole new content is reserved first, so that a full disk or a quota stops
// the save before the first byte of the old file is overwritten.
Attempt writeInPlace(const QByteArray &target, const QByteArray &content)
{
    const Descriptor file(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info = {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0)
        return {errno};
    if (!S_ISREG(info.st_mode))
        return {EINVAL};
    // Blocks beyond the end are reserved without changing the file's length, so a
    // refusal leaves the old file exactly as it was.
    if (!content.isEmpty() &&
        ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(content.size())) != 0) {
        const int error = errno;
        ::ftruncate(file.get(), info.st_size); // gives back what was reserved
        return {error};
    }
    if (!writeAll(file.get(), content) || ::ftruncate(file.get(), off_t(content.size())) != 0 ||
        ::fsync(file.get()) != 0)
        return {errno, true};
    return {};
}

} // namespace

bool saveFileSafely(const QString &fileName, const QByteArray &content, QString *errorMessage)
{
    // A link is followed: the file it names is the one replaced.
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    const QByteArray target = QFile::encodeName(canonical.isEmpty() ? fileName : canonical);
    struct stat existing = {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    const bool regular = exists && S_ISREG(existing.st_mode);
    const auto refuse = [errorMessage, regular](const QString &reason, bool touched = false) {
        if (errorMessage) {
            *errorMessage = reason;
            if (touched)
                *errorMessage +=
                    u'\n' + QCoreApplication::translate(
                                "ResultFile", "The file that was there was partly overwritten "
                                              "and is damaged.");
            else if (regular)
                *errorMessage += u'\n' + QCoreApplication::translate(
                                             "ResultFile", "The file that was there is unchanged.");
        }
        return false;
    };
    if (exists && !regular)
        return refuse(QCoreApplication::translate(
            "ResultFile", "This is not a regular file, so it cannot hold the result."));
    // Whoever may not write the file may not replace it either, even where the folder
    // would let the rename through.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return refuse(qt_error_string(errno));

    Attempt attempt = replaceWhole(target, exists ? &existing : nullptr, content);
    const bool folderClosed =
        attempt.error == EACCES || attempt.error == EPERM || attempt.error == EROFS;
    if (attempt.error != 0 && exists && folderClosed)
        attempt = writeInPlace(target, content);
    if (attempt.error != 0)
        return refuse(qt_error_string(attempt.error), attempt.oldFileTouched);
    return true;
}
