// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/filesave.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool saveFileSafely(const QString &fileName, const QByteArray &content, QString *errorMessage)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat existing = {};
    const bool exists = stat(path.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        if (errorMessage)
            *errorMessage = QCoreApplication::translate(
                "ResultFile", "This is not a regular file, so it cannot hold the result.");
        return false;
    }

    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    const auto fail = [&file, errorMessage] {
        if (errorMessage)
            *errorMessage = file.errorString();
        file.cancelWriting();
        return false;
    };
    // Unbuffered, so that a failed write shows here: Qt's buffered save file can lose an
    // error from its final flush and commit a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail();
    for (qint64 written = 0; written < content.size();) {
        const qint64 chunk = file.write(content.constData() + written, content.size() - written);
        if (chunk <= 0)
            return fail();
        written += chunk;
    }
    if (file.error() != QFileDevice::NoError || !file.commit())
        return fail();

    // The new file took the place of the old one: it keeps the old one's mode, and its
    // owner when root saved over another user's file.
    if (exists) {
        chmod(path.constData(), existing.st_mode & 07777);
        if (geteuid() == 0 && chown(path.constData(), existing.st_uid, existing.st_gid) != 0)
            qWarning("could not give %s back to its owner: %s", path.constData(), strerror(errno));
    }
    return true;
}
