// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "filecontents.h"
#include "privileged.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Small fixtures for the bad-input tests. Permissions do not stop root from
// writing: real failures come from file systems that are full or mounted read-only
// (privileged.h), and from a child run as a second user.
