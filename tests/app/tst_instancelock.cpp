// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/instancelock.h"

#include "filecontents.h"
#include "nonregularfiles.h"
#include "passes.h"
#include "privileged.h"
#include "scopedenvironment.h"
#include "timelimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;
using Outcome = InstanceLock::Outcome;

namespace {

// Set in a copy of this test that only takes the lock and holds it until its input ends.
const char *const HolderVariable = "RDZ_HOLD_INSTANCE_LOCK";

int holdLock()
{
    InstanceLock lock;
    if (lock.acquire() != Outcome::Acquired)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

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

// What a row puts where the lock goes, and whatever it must keep alive meanwhile.
struct Scene
{
    QString path;    // where the lock goes
    QString scratch; // a private folder for the row's own files
    std::unique_ptr<QProcess> holder;
    std::unique_ptr<WatchedFifo> fifo;
    QString keep; // a file elsewhere that must stay as it is
};
using Setup = std::function<bool(Scene &)>;

// Starts a copy of this test program (from the scratch folder) that takes the lock
// and holds it; when replaced, its program file is then replaced by another file, as
// a package upgrade does while the program runs.
bool startHolder(Scene &scene, bool replaced)
{
    const QString program = scene.scratch + u"/rodezizoviz"_s;
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program))
        return false;
    scene.holder = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(HolderVariable), u"1"_s);
    scene.holder->setProcessEnvironment(environment);
    scene.holder->start(program, {});
    if (!scene.holder->waitForReadyRead(30000) || !scene.holder->readAll().startsWith("held"))
        return false;
    if (!replaced)
        return true;
    const QString upgrade = program + u".new"_s;
    return QFile::copy(QCoreApplication::applicationFilePath(), upgrade) &&
           rename(QFile::encodeName(upgrade).constData(), QFile::encodeName(program).constData()) ==
               0;
}

bool writeLock(const QString &path, const QByteArray &content)
{
    return writeFileContents(path, content);
}

// The environment a copy is started with.
struct Session
{
    enum Runtime
    {
        PrivateRuntime, // a private folder of its own
        NoRuntime,
        RelativeRuntime,
    };
    Runtime runtime;
    bool home;
    bool cache;

    // Sets the environment for as long as the returned variables live.
    std::vector<std::unique_ptr<ScopedEnvironment>> apply(const QString &homePath,
                                                          const QString &runtimePath) const
    {
        std::vector<std::unique_ptr<ScopedEnvironment>> variables;
        const QByteArray runtimeValue =
            runtime == RelativeRuntime ? QByteArray("run") : QFile::encodeName(runtimePath);
        variables.push_back(std::make_unique<ScopedEnvironment>("XDG_RUNTIME_DIR", runtimeValue,
                                                                runtime != NoRuntime));
        variables.push_back(
            std::make_unique<ScopedEnvironment>("HOME", QFile::encodeName(homePath), home));
        variables.push_back(std::make_unique<ScopedEnvironment>(
            "XDG_CACHE_HOME", QFile::encodeName(homePath + u"/cache"_s), cache));
        return variables;
    }
};

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Session)
Q_DECLARE_METATYPE(InstanceLock::Outcome)

class TestInstanceLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_runtime.isValid() && m_scratch.isValid());
        for (const QString &folder : {m_runtime.path(), m_scratch.path()}) {
            for (const QString &entry : entriesOf(folder)) {
                const QFileInfo info(folder + u'/' + entry);
                QVERIFY(info.isDir() && !info.isSymLink()
                            ? QDir(info.filePath()).removeRecursively()
                            : QFile::remove(info.filePath()));
            }
        }
    }

    void whatLiesWhereTheLockGoesIsCleared_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("needsRoot");
        const QString app = u"rodezizoviz"_s;
        const QString host = QSysInfo::machineHostName();
        const auto content = [](const QByteArray &bytes) {
            return Setup([bytes](Scene &scene) { return writeLock(scene.path, bytes); });
        };
        QTest::newRow("nothing") << Setup([](Scene &) { return true; }) << false;
        QTest::newRow("empty file") << content("") << false;
        QTest::newRow("garbage") << content("\x01\xff no lock here\n\n\n") << false;
        QTest::newRow("a folder with a file in it") << Setup([](Scene &scene) {
            return QDir().mkpath(scene.path) && writeFileContents(scene.path + u"/inside"_s, "x");
        }) << false;
        QTest::newRow("a dangling link") << Setup([](Scene &scene) {
            return QFile::link(scene.scratch + u"/gone"_s, scene.path);
        }) << false;
        QTest::newRow("a link to a file elsewhere") << Setup([](Scene &scene) {
            scene.keep = scene.scratch + u"/keep"_s;
            return writeFileContents(scene.keep, "keep me") && QFile::link(scene.keep, scene.path);
        }) << false;
        QTest::newRow("a named pipe") << Setup([](Scene &scene) {
            scene.fifo = std::make_unique<WatchedFifo>(scene.path);
            return scene.fifo->made();
        }) << false;
        QTest::newRow("a socket") << Setup([](Scene &scene) { return makeSocket(scene.path); })
                                  << false;
        QTest::newRow("a note from a copy on another machine")
            << content(lockInfo(QCoreApplication::applicationPid(), app, u"elsewhere.example"_s))
            << false;
        // Only the hold counts: a note naming a living process, even one of this
        // program's name, is no running copy.
        QTest::newRow("a note naming a living process that holds nothing")
            << content(lockInfo(QCoreApplication::applicationPid(), app, host)) << false;
        QTest::newRow("a file of another user, unreadable") << Setup([](Scene &scene) {
            return writeLock(scene.path, "12345\n") &&
                   chown(QFile::encodeName(scene.path).constData(), 65534, 65534) == 0 &&
                   QFile::setPermissions(scene.path, QFile::ReadOwner | QFile::WriteOwner);
        }) << true;
    }
    // Whatever lies where the lock goes and is no running copy of the program is cleared at
    // once, without waiting on it, and the lock taken: a file of its own, held until it is
    // given back, when the next taker gets it.
    void whatLiesWhereTheLockGoesIsCleared()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, needsRoot);
        if (needsRoot && geteuid() != 0)
            QSKIP("handing a file to another user needs root");
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        Scene scene{InstanceLock::fileName(), m_scratch.path(), {}, {}, {}};
        QCOMPARE(QFileInfo(scene.path).absolutePath(), m_runtime.path());
        QVERIFY(setup(scene));

        InstanceLock lock;
        QVERIFY(acquiresAtOnce(lock, Outcome::Acquired));
        if (scene.fifo)
            QVERIFY(!scene.fifo->hadToLetGo());
        if (!scene.keep.isEmpty())
            QCOMPARE(fileContents(scene.keep), QByteArray("keep me"));
        QVERIFY(QFileInfo(scene.path).isFile() && !QFileInfo(scene.path).isSymLink());
        // The lock is held now: a second taker, even in this process, is refused, and once
        // it is given back the next one takes it.
        InstanceLock second;
        QCOMPARE(second.acquire(), Outcome::HeldElsewhere);
        lock.release();
        QVERIFY(!QFileInfo::exists(scene.path));
        QCOMPARE(second.acquire(), Outcome::Acquired);
    }

    void aRunningCopyKeepsItsLock_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("a running copy") << false;
        QTest::newRow("a running copy whose program file was replaced") << true;
    }
    // A running copy of the program refuses a start at once, also after a package upgrade
    // replaced its program file, and its lock stays as it is; once the copy ends, however it
    // ends, the lock goes with it.
    void aRunningCopyKeepsItsLock()
    {
        QFETCH(bool, replaced);
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        Scene scene{InstanceLock::fileName(), m_scratch.path(), {}, {}, {}};
        QCOMPARE(QFileInfo(scene.path).absolutePath(), m_runtime.path());
        QVERIFY(startHolder(scene, replaced));
        const QByteArray before = fileContents(scene.path);

        InstanceLock lock;
        QVERIFY(acquiresAtOnce(lock, Outcome::HeldElsewhere));
        QCOMPARE(fileContents(scene.path), before);
        scene.holder->kill();
        QVERIFY(scene.holder->waitForFinished());
        InstanceLock after;
        QCOMPARE(after.acquire(), Outcome::Acquired);
    }

    void onePlaceWhateverTheEnvironment_data()
    {
        QTest::addColumn<Session>("session");
        QTest::addColumn<bool>("inRuntime"); // else in the place of the user alone
        QTest::newRow("private runtime folder")
            << Session{Session::PrivateRuntime, true, false} << true;
        QTest::newRow("no runtime folder") << Session{Session::NoRuntime, true, false} << false;
        QTest::newRow("no runtime folder, a cache folder")
            << Session{Session::NoRuntime, true, true} << false;
        QTest::newRow("no runtime folder, no home")
            << Session{Session::NoRuntime, false, false} << false;
        QTest::newRow("relative runtime folder")
            << Session{Session::RelativeRuntime, true, false} << false;
    }
    // Copies started with different environments find one lock: in the session's
    // runtime folder where it is private, else in a place of the user alone, the same
    // with or without a home, never in the current folder. /tmp is the row's own, in
    // a namespace where it may mount.
    void onePlaceWhateverTheEnvironment()
    {
        QFETCH(Session, session);
        QFETCH(bool, inRuntime);
        RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Own);
        TinyMount temporary;
        if (insideCaseNamespace())
            QVERIFY2(temporary.mountTmpfs(u"/tmp"_s, u"1m"_s), qPrintable(temporary.error()));
        QTemporaryDir home;
        QTemporaryDir runtime;
        QTemporaryDir current;
        QVERIFY(home.isValid() && runtime.isValid() && current.isValid());
        const QString previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(previousCurrent); });

        // A copy started from a shell with nothing of the session.
        QString barePlace;
        InstanceLock bareCopy;
        {
            const auto bare = Session{Session::NoRuntime, false, false}.apply({}, {});
            barePlace = InstanceLock::fileName();
            QCOMPARE(bareCopy.acquire(), Outcome::Acquired);
        }

        const auto variables = session.apply(home.path(), runtime.path());
        const QString place = InstanceLock::fileName();
        QVERIFY(QDir::isAbsolutePath(place));
        QCOMPARE(QFileInfo(place).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(QFileInfo(place).absolutePath()).permissions() & 0x0077,
                 QFileDevice::Permissions());
        // In the runtime folder the copy takes a lock of its own; elsewhere it finds the
        // bare copy's.
        const QString expected =
            inRuntime ? QDir(runtime.path()).filePath(QFileInfo(barePlace).fileName()) : barePlace;
        QCOMPARE(place, expected);
        InstanceLock copy;
        QCOMPARE(copy.acquire(), inRuntime ? Outcome::Acquired : Outcome::HeldElsewhere);
        QCOMPARE(entriesOf(current.path()), QStringList());
    }

    // Where the place of the user alone in /tmp was made by someone else (here: open
    // to all) the lock goes to the private cache folder; without a home either, the
    // program says it cannot keep to one copy rather than run without a lock.
    void placeTakenByAnother_data()
    {
        QTest::addColumn<bool>("home");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("with a home") << true << Outcome::Acquired;
        QTest::newRow("without a home") << false << Outcome::NoPrivatePlace;
    }
    void placeTakenByAnother()
    {
        QFETCH(bool, home);
        QFETCH(Outcome, outcome);
        RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Own);
        if (!insideCaseNamespace())
            QSKIP("needs a /tmp of its own, in a user namespace");
        TinyMount temporary;
        QVERIFY2(temporary.mountTmpfs(u"/tmp"_s, u"1m"_s), qPrintable(temporary.error()));
        const QString taken = u"/tmp/rodezizoviz-%1"_s.arg(geteuid());
        QVERIFY(QDir().mkdir(taken));
        QVERIFY(QFile::setPermissions(taken, QFileDevice::Permissions(0x7777)));
        QTemporaryDir homeFolder;
        QVERIFY(homeFolder.isValid());
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", QByteArray(), false);
        ScopedEnvironment cache("XDG_CACHE_HOME", QByteArray(), false);
        ScopedEnvironment homeVariable("HOME", QFile::encodeName(homeFolder.path()), home);

        InstanceLock lock;
        QCOMPARE(lock.acquire(), outcome);
        QCOMPARE(entriesOf(taken), QStringList());
        QCOMPARE(InstanceLock::folder(),
                 home ? homeFolder.filePath(u".cache/rodezizoviz"_s) : QString());
    }

private:
    // Takes the lock, which answers within a moment.
    [[nodiscard]] static bool acquiresAtOnce(InstanceLock &lock, Outcome expected)
    {
        return passes([&] {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(lock.acquire(), expected);
            QVERIFY2(clock.elapsed() < TimeLimits::scaledMs(2000),
                     qPrintable(u"took %1 ms"_s.arg(clock.elapsed())));
        });
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_scratch;
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(HolderVariable))
        return holdLock();
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"
