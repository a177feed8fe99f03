#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Small fixtures for the bad-input tests. Tests and CI run as root, for whom
// permissions do not stop a write: real failures come from file systems that are
// full or mounted read-only, and from running a child as an ordinary user.

// Runs a command and gives its exit code (-1 when it could not run or crashed).
inline int runCommand(const QString &program, const QStringList &arguments,
                      QString *errorOutput = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errorOutput)
        *errorOutput = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitCode();
}

// A tiny tmpfs mounted over a folder (or a read-only bind of one file) for as
// long as it lives; it needs root.
class TinyMount
{
public:
    TinyMount() = default;
    ~TinyMount() { unmount(); }
    TinyMount(const TinyMount &) = delete;
    TinyMount &operator=(const TinyMount &) = delete;

    bool mountTmpfs(const QString &folder, const QString &size = QStringLiteral("64k"))
    {
        if (!QDir().mkpath(folder))
            return false;
        m_target = folder;
        return check(
            runCommand(QStringLiteral("mount"),
                       {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder},
                       &m_error));
    }
    bool bindFile(const QString &file)
    {
        m_target = file;
        return check(
            runCommand(QStringLiteral("mount"), {QStringLiteral("--bind"), file, file}, &m_error));
    }
    bool makeReadOnly()
    {
        return check(runCommand(QStringLiteral("mount"),
                                {QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), m_target},
                                &m_error));
    }
    void unmount()
    {
        if (m_mounted)
            runCommand(QStringLiteral("umount"), {QStringLiteral("-l"), m_target});
        m_mounted = false;
    }
    QString error() const { return m_error; }

private:
    bool check(int status)
    {
        if (status != 0)
            return false;
        m_mounted = true;
        return true;
    }

    QString m_target;
    QString m_error;
    bool m_mounted = false;
};

inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool writeFileContents(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
