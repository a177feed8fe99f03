// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// Writes the content to the file as one change: the old file stays whole until the new
// one is complete. Where the folder does not let the user make files but the file itself
// may be written, it is written in place. Only a regular file (or a link to one) is
// replaced: a pipe, a device or a folder of that name is refused. An existing file keeps
// its mode, and its owner where the program runs as root. On failure the reason goes
// to errorMessage.
bool saveFileSafely(const QString &fileName, const QByteArray &content,
                    QString *errorMessage = nullptr);
