// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// Writes the content to the file as one change: a complete new file, under a short
// temporary name beside it, takes the old one's place in one rename, so every name the
// file system takes can be saved and a failure leaves the old file whole. Where the
// folder does not let the user make files but the file itself may be written, it is
// written in place, and only once the space for all of the new content is reserved.
// Only a regular file (or a link to one) is replaced: a pipe, a device or a folder of
// that name is refused. An existing file keeps its mode, and its owner where the
// program runs as root. On failure the reason goes to errorMessage, with what became
// of the file that was there.
bool saveFileSafely(const QString &fileName, const QByteArray &content,
                    QString *errorMessage = nullptr);
