// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFile>
#include <QMetaType>
#include <QString>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Special files where a program expects a plain one: each must be refused at once,
// never waited on.

// Binds a Unix socket at the path (and closes it again: the socket file stays).
inline bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    qstrcpy(address.sun_path, name.constData());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bound;
}

// A named pipe at a path, watched: once the patience is over, whoever still waits to
// read it is let go (the watcher opens it for writing and closes it again, which
// reads as an empty file), so that a test of code that must not wait on it fails
// instead of hanging. hadToLetGo() tells whether anybody waited that long.
class WatchedFifo
{
public:
    explicit WatchedFifo(const QString &path,
                         std::chrono::milliseconds patience = std::chrono::seconds(2))
        : m_path(QFile::encodeName(path)), m_made(mkfifo(m_path.constData(), 0600) == 0),
          m_watcher([this, patience] { watch(patience); })
    {
    }
    ~WatchedFifo()
    {
        m_stop = true;
        m_watcher.join();
    }
    WatchedFifo(const WatchedFifo &) = delete;
    WatchedFifo &operator=(const WatchedFifo &) = delete;

    bool made() const { return m_made; }
    bool hadToLetGo() const { return m_letGo; }

private:
    void watch(std::chrono::milliseconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // Opens only while a reader has it open.
            const int fd = open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            struct stat info = {};
            if (fd >= 0 && fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode))
                m_letGo = true;
            if (fd >= 0)
                close(fd);
        }
    }

    const QByteArray m_path;
    const bool m_made;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_letGo = false;
    std::thread m_watcher;
};

// A named pipe (watched as above) or a socket put where a plain file is expected,
// in place of whatever was there, and removed again when it goes.
class SpecialFileAt
{
public:
    enum Kind
    {
        NamedPipe,
        Socket,
    };
    SpecialFileAt(const QString &path, Kind kind) : m_path(path)
    {
        QFile::remove(path);
        if (kind == Socket)
            m_made = makeSocket(path);
        else
            m_made = m_fifo.emplace(path).made();
    }
    ~SpecialFileAt()
    {
        m_fifo.reset();
        QFile::remove(m_path);
    }
    SpecialFileAt(const SpecialFileAt &) = delete;
    SpecialFileAt &operator=(const SpecialFileAt &) = delete;

    bool made() const { return m_made; }
    // Whether a reader waited on the pipe until it was let go.
    bool waitedOn() const { return m_fifo && m_fifo->hadToLetGo(); }

private:
    QString m_path;
    bool m_made = false;
    std::optional<WatchedFifo> m_fifo;
};
Q_DECLARE_METATYPE(SpecialFileAt::Kind)
