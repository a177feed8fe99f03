// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QtGlobal>

// A local socket that lets clients connect and never reads or answers them, as a print
// spooler stopped with SIGSTOP: its clients wait until they give up or the socket closes.
class SilentSocket
{
public:
    SilentSocket() = default;
    ~SilentSocket();
    Q_DISABLE_COPY(SilentSocket)

    // Listens at path (which must not exist); false when that failed.
    bool listen(const QByteArray &path);
    // Closes the socket and removes its path: waiting clients see the connection end,
    // new ones find nothing there.
    void stop();
    bool isListening() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    QByteArray m_path;
};
