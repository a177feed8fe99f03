// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A path from the environment when it is absolute; empty when unset or relative, so
// that nothing ever lands in the current folder.
QString absoluteEnvironmentPath(const char *name);

// An absolute folder that exists, is no symbolic link, belongs to this user and lets
// nobody else in.
bool isPrivateFolder(const QString &path);

// Makes the folder (with its parents when asked) private to this user if it is not
// there yet; true when it then is a private folder.
bool makePrivateFolder(const QString &path, bool withParents);

// Makes the folder (with its parents) unless it is there; true when it then is a
// folder of this user's. Nothing is made inside a folder of another owner, such as
// one a link leads to.
bool makeOwnFolder(const QString &path);

// The program's own private folder under the user's cache folder, made when missing;
// empty when the environment names no absolute cache or home folder.
QString privateCacheFolder();
