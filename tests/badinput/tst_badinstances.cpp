// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "badinput.h"

#include "nonregularfiles.h"
#include "realprogram.h"
#include "scopedenvironment.h"
#include "windowcheck.h"

#include "app/instancelock.h"
#include "app/program.h"
#include "engine/settingsstore.h"
#include "findwindow.h"
#include "programtest.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "windows/welcomewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const int StartTimeout = 60000;

QString lockIn(const QString &folder)
{
    return QDir(folder).filePath(u"rodezizoviz.lock"_s);
}

} // namespace

// More than one start at a time, and a lock that cannot live where it should.
class TestBadInstances : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ProgramTest::initTestCase();
        QVERIFY(QFile::exists(QStringLiteral(RDZ_PROGRAM_FILE)));
    }

    // While one copy runs, a second and a third start are both refused with the
    // message and end, one after the other or at the same time; the first copy
    // and its lock stay as they were.
    void secondAndThirdStart()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        RealProgram first(runtime.path());
        QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);
        const QByteArray lock = fileContents(lockIn(runtime.path()));
        QVERIFY(!lock.isEmpty());

        const ScopedEnvironment here("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        for (int start = 2; start <= 3; ++start) {
            QList<int> quits;
            ProgramState state;
            Program program(state, [&quits](int status) { quits.append(status); });
            MessageBox::ScriptedAnswers answers;
            QVERIFY(!program.startProgram());
            QCOMPARE(answers.texts(), QStringList{u"Application is already running"_s});
            QCOMPARE(quits, QList<int>{0});
            QCOMPARE(findWindow<WelcomeWindow>(), nullptr);
        }

        // Two more copies at once: both stop at the message, neither loads a window.
        RealProgram second(runtime.path());
        RealProgram third(runtime.path());
        QVERIFY(second.waitForError(RealProgram::AlreadyRunning, StartTimeout));
        QVERIFY(third.waitForError(RealProgram::AlreadyRunning, StartTimeout));
        QVERIFY(second.running() && third.running());
        QVERIFY(!second.loadedWelcomeWindow() && !third.loadedWelcomeWindow());
        QVERIFY(first.running());
        QCOMPARE(fileContents(lockIn(runtime.path())), lock);
    }

    // A package upgrade replaces the program file while a copy runs: a copy started
    // from the new file is refused all the same.
    void replacedProgramFile()
    {
        QTemporaryDir runtime;
        QTemporaryDir bin;
        QVERIFY(runtime.isValid() && bin.isValid());
        const QString program = bin.filePath(u"rodezizoviz"_s);
        const QString upgrade = bin.filePath(u"rodezizoviz.new"_s);
        QVERIFY(QFile::copy(QStringLiteral(RDZ_PROGRAM_FILE), program));
        RealProgram first(runtime.path(), u"offscreen"_s, program);
        QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);
        QVERIFY(QFile::copy(QStringLiteral(RDZ_PROGRAM_FILE), upgrade));
        QVERIFY(rename(QFile::encodeName(upgrade).constData(),
                       QFile::encodeName(program).constData()) == 0);
        QVERIFY(QFile::symLinkTarget(u"/proc/%1/exe"_s.arg(first.processId()))
                    .endsWith(u" (deleted)"_s));

        RealProgram second(runtime.path(), u"offscreen"_s, program);
        QVERIFY(second.waitForError(RealProgram::AlreadyRunning, StartTimeout));
        QVERIFY(!second.loadedWelcomeWindow());
        QVERIFY(first.running());
    }

    void specialFileAtStartUp_data()
    {
        // Makes the special file where the row says; gives that place.
        using Place = QString (*)(const QString &runtime);
        QTest::addColumn<Place>("place");
        QTest::addColumn<SpecialFileAt::Kind>("kind");
        const Place lock = [](const QString &runtime) { return lockIn(runtime); };
        const Place settings = [](const QString &) { return settingsFileName(); };
        QTest::newRow("a named pipe where the lock goes") << lock << SpecialFileAt::NamedPipe;
        QTest::newRow("a socket where the lock goes") << lock << SpecialFileAt::Socket;
        QTest::newRow("a named pipe where the settings go") << settings << SpecialFileAt::NamedPipe;
        QTest::newRow("a socket where the settings go") << settings << SpecialFileAt::Socket;
    }
    // Start-up goes on at once past a pipe or a socket where its lock or its settings
    // go: the welcome window shows, the settings are not stored, a second copy is
    // still refused.
    void specialFileAtStartUp()
    {
        using Place = QString (*)(const QString &runtime);
        QFETCH(Place, place);
        QFETCH(SpecialFileAt::Kind, kind);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const ScopedEnvironment here("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString path = place(runtime.path());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const SpecialFileAt special(path, kind);
        QVERIFY(special.made());

        QList<int> quits;
        ProgramState state;
        Program program(state, [&quits](int status) { quits.append(status); });
        QElapsedTimer clock;
        clock.start();
        MessageBox::ScriptedAnswers answers;
        QVERIFY(program.startProgram());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(u"took %1 ms"_s.arg(clock.elapsed())));
        QVERIFY2(!special.waitedOn(), "start-up waited on the named pipe");
        QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
        QCOMPARE(answers.texts(), QStringList());
        {
            // The copy that runs holds the lock: another copy would be refused. (A second
            // Program in this process would end the first one's windows with its own end.)
            InstanceLock other;
            QCOMPARE(other.acquire(), InstanceLock::Outcome::HeldElsewhere);
        }
        findWindow<WelcomeWindow>()->close();
        QCOMPARE(quits, QList<int>{0});
    }

    void lockFolder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("singleInstance");
        QTest::newRow("missing") << u"missing"_s << true;
        QTest::newRow("missing with its parent") << u"missing parent"_s << true;
        QTest::newRow("a file") << u"file"_s << true;
        QTest::newRow("read-only") << u"read-only"_s << false;
    }

    // A missing runtime folder is made (as the desktop would); one that cannot be made,
    // or is a file, gives way to Qt's own per-user folder: the single-instance rule
    // still holds. A
    // folder where no lock can be written cannot tell a running copy apart, so the
    // program starts rather than refuse for ever; nothing is left in the folder.
    void lockFolder()
    {
        QFETCH(QString, how);
        QFETCH(bool, singleInstance);

        if (how == u"read-only")
            RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Own); // where it may mount

        QTemporaryDir base;
        QVERIFY(base.isValid());
        TinyMount mount; // goes before the folder that holds it
        QString folder = base.filePath(u"runtime"_s);
        if (how == u"missing parent") {
            folder = base.filePath(u"gone/runtime"_s);
        } else if (how == u"missing") {
        } else if (how == u"file") {
            QVERIFY(writeFileContents(folder, "not a folder"));
        } else {
            QVERIFY2(mount.mountTmpfs(folder), qPrintable(mount.error()));
            QVERIFY(QFile::setPermissions(folder,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY2(mount.makeReadOnly(), qPrintable(mount.error()));
        }

        RealProgram first(folder);
        QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);

        const ScopedEnvironment here("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        QList<int> quits;
        ProgramState state;
        Program second(state, [&quits](int status) { quits.append(status); });
        if (singleInstance) {
            MessageBox::ScriptedAnswers answers;
            QVERIFY(!second.startProgram());
            QCOMPARE(answers.texts(), QStringList{u"Application is already running"_s});
            QCOMPARE(quits, QList<int>{0});
        } else {
            QVERIFY(second.startProgram());
            QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
            findWindow<WelcomeWindow>()->close();
            QCOMPARE(quits, QList<int>{0});
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     {});
        }
        QVERIFY(first.running());
        if (how == u"missing")
            QVERIFY(QFileInfo(folder).isDir());
        if (how == u"file")
            QCOMPARE(fileContents(folder), QByteArray("not a folder"));
    }
};

QTEST_MAIN(TestBadInstances)
#include "tst_badinstances.moc"
