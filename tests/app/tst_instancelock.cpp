// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/instancelock.h"

#include "scopedenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What a lock file of Qt's holds: process, application, host, machine and boot.
QByteArray lockInfo(qint64 pid, const QString &application, const QString &host)
{
    return QByteArray::number(pid) + '\n' + application.toUtf8() + '\n' + host.toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_runtime.isValid() && m_home.isValid());
        for (const QString &entry : entriesOf(m_runtime.path()))
            QVERIFY(QDir(m_runtime.filePath(entry)).removeRecursively() ||
                    QFile::remove(m_runtime.filePath(entry)));
    }

    void whatLiesWhereTheLockGoes_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("acquired");
        QTest::newRow("nothing") << u"nothing"_s << true;
        QTest::newRow("empty file") << u"empty"_s << true;
        QTest::newRow("garbage") << u"garbage"_s << true;
        QTest::newRow("a folder with a file in it") << u"folder"_s << true;
        QTest::newRow("a dangling link") << u"dangling link"_s << true;
        QTest::newRow("a copy on another machine") << u"other host"_s << true;
        QTest::newRow("a copy that has ended") << u"ended"_s << true;
        QTest::newRow("another program under the same number") << u"other program"_s << true;
        QTest::newRow("a file of another user, unreadable") << u"foreign"_s << true;
        QTest::newRow("a living copy") << u"living"_s << false;
    }
    // Only a living copy of the program on this machine refuses a start; whatever
    // else holds the place of the lock is cleared and the lock taken.
    void whatLiesWhereTheLockGoes()
    {
        QFETCH(QString, what);
        QFETCH(bool, acquired);
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        const QString path = InstanceLock::fileName();
        QCOMPARE(QFileInfo(path).absolutePath(), m_runtime.path());

        QProcess holder;
        const QString app = QCoreApplication::applicationName();
        const QString host = QSysInfo::machineHostName();
        QByteArray content;
        if (what == u"empty") {
            content = "";
        } else if (what == u"garbage") {
            content = "\x01\xff no lock here\n\n\n";
        } else if (what == u"folder") {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(QFile(path + u"/inside"_s).open(QIODevice::WriteOnly));
        } else if (what == u"dangling link") {
            QVERIFY(QFile::link(m_runtime.filePath(u"gone"_s), path));
        } else if (what == u"other host") {
            content = lockInfo(QCoreApplication::applicationPid(), app, u"elsewhere.example"_s);
        } else if (what == u"ended") {
            QProcess ended;
            ended.start(u"true"_s, {});
            QVERIFY(ended.waitForFinished());
            content = lockInfo(ended.processId() ? ended.processId() : 999999, app, host);
        } else if (what == u"other program" || what == u"living") {
            // A living copy runs under the program's name: a sleeping stand-in named so.
            const QString stayer = what == u"living" ? m_home.filePath(app) : u"/bin/sleep"_s;
            QVERIFY(stayer == u"/bin/sleep"_s || QFile::exists(stayer) ||
                    QFile::copy(u"/bin/sleep"_s, stayer));
            holder.start(stayer, {u"60"_s});
            QVERIFY(holder.waitForStarted());
            content = lockInfo(holder.processId(), app, host);
        } else if (what == u"foreign") {
            if (geteuid() != 0)
                QSKIP("handing a file to another user needs root");
            content = "12345\n";
        }
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            if (what == u"foreign") {
                QVERIFY(chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            }
        }

        InstanceLock lock;
        QCOMPARE(lock.acquire(), acquired);
        if (acquired) {
            // The lock is ours now: a second taker in this process sees a living copy.
            InstanceLock second;
            QVERIFY(!second.acquire());
        } else {
            QCOMPARE(QFile(path).exists(), true);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
        holder.kill();
        holder.waitForFinished();
    }

    void lockFolder_data()
    {
        QTest::addColumn<QString>("runtime"); // "private", "open", "relative", "unset"
        QTest::addColumn<bool>("home");
        QTest::addColumn<QString>("expected"); // "runtime", "cache", "none"
        QTest::newRow("private runtime folder") << u"private"_s << true << u"runtime"_s;
        QTest::newRow("runtime folder others may enter") << u"open"_s << true << u"cache"_s;
        QTest::newRow("relative runtime folder") << u"relative"_s << true << u"cache"_s;
        QTest::newRow("no runtime folder") << u"unset"_s << true << u"cache"_s;
        QTest::newRow("no runtime folder, no home") << u"unset"_s << false << u"none"_s;
    }
    // The lock lives only in an absolute folder of this user's alone: never in the
    // current folder, never in a folder others can write to.
    void lockFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, home);
        QFETCH(QString, expected);
        QTemporaryDir current;
        QVERIFY(current.isValid());
        const QString previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));

        QByteArray runtimeValue = QFile::encodeName(m_runtime.path());
        if (runtime == u"open")
            QVERIFY(QFile::setPermissions(
                m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup));
        else if (runtime == u"relative")
            runtimeValue = "run";
        ScopedEnvironment runtimeVariable("XDG_RUNTIME_DIR", runtimeValue, runtime != u"unset");
        ScopedEnvironment homeVariable("HOME", QFile::encodeName(m_home.path()), home);
        ScopedEnvironment cacheVariable("XDG_CACHE_HOME", QByteArray(), false);

        const QString folder = InstanceLock::folder();
        InstanceLock lock;
        QVERIFY(lock.acquire());
        lock.release();
        QVERIFY(QDir::setCurrent(previousCurrent));
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        if (expected == u"runtime")
            QCOMPARE(folder, m_runtime.path());
        else if (expected == u"cache")
            QCOMPARE(folder, m_home.filePath(u".cache/rodezizoviz"_s));
        else
            QCOMPARE(folder, QString());
        if (!folder.isEmpty())
            QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(entriesOf(current.path()), QStringList());
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
