// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "silentsocket.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SilentSocket::~SilentSocket()
{
    stop();
}

bool SilentSocket::listen(const QByteArray &path)
{
    stop();
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // sun_path needs room for a terminating zero, which the zeroed address already supplies, so a
    // path filling it is refused.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (m_fd < 0)
        return false;
    m_path = path;
    if (bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(m_fd, 16) != 0) {
        stop();
        return false;
    }
    return true;
}

void SilentSocket::stop()
{
    if (m_fd < 0)
        return;
    close(m_fd);
    m_fd = -1;
    // Removes the socket file that bind created, so a later listen at the same path can bind
    // again.
    unlink(m_path.constData());
    m_path.clear();
}
