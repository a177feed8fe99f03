// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the history of results lives: results.sqlite in the program's folder under the
// user's data folder ($XDG_DATA_HOME, or ~/.local/share), as Qt finds it; empty when the
// environment names no absolute data or home folder.
QString resultHistoryFile();

// Makes the file ready to be opened as the history: its folder made (mode 0700) or closed
// to others, the file made empty (mode 0600) when missing or closed to others when there.
// A folder or file that is a link, or belongs to someone else, is refused (EPERM). 0 when
// done, else the error number of what stopped it.
int prepareHistoryFile(const QString &fileName);

// Moves the file, with its write-ahead log and its index beside it, to a new name of its
// own in the same folder (results.sqlite.damaged-20260101T120000Z...); nothing is deleted.
// The new name, or empty when the file could not be moved.
QString moveHistoryFileAside(const QString &fileName);
