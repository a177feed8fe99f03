/*
 * Tests the single-instance start of the program in two ways: through `Program` objects built
 * inside the test process, and through the built program run as a child process under the
 * offscreen platform with a settings folder of its own. Whether someone holds the instance lock is
 * read by probing the lock file in the runtime location with a `QLockFile` that lets go again at
 * once. Each test builds a `Run`, whose `Program` records every quit status it reports. After each
 * test, `cleanup` closes any top-level windows still shown and fails when there were any, so every
 * test starts with none.
 */
#include "modalcloser.h"
#include "shell/frmmain.h"
#include "shell/program.h"
#include "windowcheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds a real copy gets to write its settings file before a test gives up.
const int StartTimeout = 30000;

// `quits` is declared before `program`, so the list is built before the `Program` that appends to
// it through the captured `this`.
struct Run
{
    QList<int> quits;
    Program program{[this](int status) { quits.append(status); }};
};

// The instance lock the tests probe: `rodezizoviz.lock` in the runtime location that this process
// and any child sharing its environment resolve alike.
QString lockFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(u"rodezizoviz.lock"_s);
}

// True when another holder has the instance lock right now.
bool lockHeldElsewhere()
{
    // A stale time of 0 keeps age alone from marking the lock stale, so a held lock is not taken
    // over by the probe.
    QLockFile probe(lockFile());
    probe.setStaleLockTime(0);
    // With a zero timeout `tryLock` does not wait; a lock it does get is released at once, so the
    // probe never leaves itself as the holder.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    // Only a lock held by someone else counts: a permission or unknown error reads as not held.
    return probe.error() == QLockFile::LockFailedError;
}

QByteArray contents(const QString &fileName)
{
    // An unreadable or missing file reads as empty, so `!isEmpty()` checks that the lock was
    // written.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The built program running beside the test, with a settings folder of its own. Its
// first normal start writes the update reminder's date there, which shows that it got
// past the single-instance check and loaded the welcome window.
class RealInstance
{
public:
    // The child gets the offscreen platform and the temporary settings folder. `XDG_RUNTIME_DIR`
    // is replaced only when a folder is given, so by default the child shares this process's
    // runtime folder and lock file. `start()` does not wait for the program to come up.
    explicit RealInstance(const QString &runtimeFolder = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, m_config.path());
        if (!runtimeFolder.isEmpty())
            environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder);
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral(RDZ_PROGRAM_FILE));
        m_process.start();
    }
    // Killing in the destructor keeps a copy from outliving its test and holding the lock for the
    // next one.
    ~RealInstance() { killHard(); }

    bool running() const { return m_process.state() == QProcess::Running; }
    bool loadedWelcomeWindow() const
    {
        // The settings file the copy writes on a normal start, under the temporary config folder.
        return QFile::exists(m_config.filePath(u"rodezizoviz/rodezizoviz.ini"_s));
    }
    void killHard()
    {
        // Returns at once when the copy has already gone; otherwise it kills and waits, so the
        // process is gone before the caller goes on.
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    // Declared before `m_process`, so it is destroyed after the process, which the destructor has
    // already killed.
    QTemporaryDir m_config;
    QProcess m_process;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void startAndEnd();
    void refusedWhileFirstRuns();
    void secondProgramIsRefused();
    void killedFirstDoesNotBlock();
    void otherUsersCopyDoesNotBlock();
};

void StartupTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A missing build of the program fails here at once, instead of each real-instance test timing
    // out.
    QVERIFY(QFile::exists(QStringLiteral(RDZ_PROGRAM_FILE)));
}

void StartupTest::cleanup()
{
    // The names are taken before the windows are disposed of, so a failure can still name the
    // windows that leaked while disposal still runs.
    const QStringList leaked = visibleTopLevelWindows();
    disposeTopLevelWindows();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u", ")));
}

// An in-process start holds the lock while its welcome window is the only one shown. Closing that
// window ends the program once, with a single status 0, and releases the lock.
void StartupTest::startAndEnd()
{
    Run run;
    QSignalSpy ended(&run.program, &Program::ended);
    QVERIFY(run.program.StartProgram());
    QVERIFY(run.program.welcomeWindow());
    QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
    QVERIFY(lockHeldElsewhere());

    // Closing the welcome window ends the program, and the next start is free to run.
    run.program.welcomeWindow()->close();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.quits, QList<int>{0});
    QVERIFY(run.program.hasEnded());
    QCOMPARE(visibleTopLevelWindows(), QStringList());
    QVERIFY(!lockHeldElsewhere());
}

// With a real copy already holding the lock, an in-process start must show only an information box
// with OK, be refused, and end with status 0, and the first copy's lock must stay as it was.
void StartupTest::refusedWhileFirstRuns()
{
    RealInstance first;
    QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);
    const QByteArray firstLock = contents(lockFile());
    QVERIFY(!firstLock.isEmpty());

    Run run;
    QSignalSpy ended(&run.program, &Program::ended);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList shownWithIt;
    // Records the box's icon and buttons and what else is shown beside it, then presses OK so that
    // `StartProgram` can return.
    ModalCloser closer([&](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            icon = box->icon();
            buttons = box->standardButtons();
        }
        shownWithIt = visibleTopLevelWindows();
        ModalCloser::press(QMessageBox::Ok)(dialog);
    });
    QVERIFY(!run.program.StartProgram());

    QCOMPARE(closer.text(), QStringLiteral("Application is already running"));
    QCOMPARE(closer.title(), QStringLiteral("RO Dezizoviz Izuvaded"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(shownWithIt, QStringList{u"QMessageBox"_s});
    QCOMPARE(run.program.welcomeWindow(), nullptr);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.quits, QList<int>{0});

    // The first copy goes on as it was.
    QVERIFY(first.running());
    QCOMPARE(contents(lockFile()), firstLock);
}

// The reverse order: the in-process program holds the lock and a real copy starts second.
void StartupTest::secondProgramIsRefused()
{
    Run run;
    QVERIFY(run.program.StartProgram());
    const QByteArray ourLock = contents(lockFile());

    // The second copy stops at its message: it never reaches the welcome window,
    // which a normal start loads well within this time.
    RealInstance second;
    // A fixed wait rather than a polled check, because what is tested is that the welcome window
    // never appears.
    QTest::qWait(3000);
    QVERIFY(second.running());
    QVERIFY(!second.loadedWelcomeWindow());
    QCOMPARE(contents(lockFile()), ourLock);
    QVERIFY(run.program.welcomeWindow()->isVisible());
    second.killHard();

    run.program.endProgram();
}

// A killed copy cannot remove its lock file; the test requires that a later start still runs with
// no dialog and shows only the welcome window.
void StartupTest::killedFirstDoesNotBlock()
{
    RealInstance first;
    QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);
    first.killHard();
    // The killed copy leaves its lock file behind.
    QVERIFY(QFile::exists(lockFile()));

    Run run;
    QVERIFY(run.program.StartProgram());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
    run.program.endProgram();
    QVERIFY(run.program.hasEnded());
}

void StartupTest::otherUsersCopyDoesNotBlock()
{
    // Given a runtime folder that only the owner may use, the other copy keeps its lock file there
    // and not in this process's runtime location, so both copies run side by side.
    QTemporaryDir otherRuntime;
    QVERIFY(QFile::setPermissions(otherRuntime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    RealInstance other(otherRuntime.path());
    QTRY_VERIFY_WITH_TIMEOUT(other.loadedWelcomeWindow(), StartTimeout);

    Run run;
    QVERIFY(run.program.StartProgram());
    QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
    QVERIFY(other.running());
    run.program.endProgram();
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
