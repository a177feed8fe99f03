// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>

// Whether this process has a shared library of that file name loaded ("libQt6Sql.so"),
// as /proc/self/maps lists what it has mapped.
inline bool libraryLoaded(const QByteArray &fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(QByteArray('/' + fileName));
}
