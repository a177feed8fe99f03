// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "findwindow.h"
#include "modalcloser.h"
#include "programtest.h"
#include "realprogram.h"
#include "replayableseeds.h"
#include "timelimits.h"
#include "widgets/programlook.h"
#include "windowcheck.h"
#include "windows/welcomewindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// Start and connect waits in this file use this limit, scaled by TimeLimits, so a slow machine
// gets more time.
const int StartTimeout = TimeLimits::scaledMs(30000);

struct Run
{
    QList<int> quits;
    ProgramState state;
    // Declared last on purpose: the Program takes `state` by reference and its quit callback
    // captures `this`, so `quits` and `state` must be built before it. Each quit status is
    // appended in order; for example, one clean end leaves {0}.
    Program program{state, [this](int status) { quits.append(status); }, replayableSeeds(1995)};
};

// Builds the lock's expected path from the runtime location, so tests can read or probe the file
// the program keeps there.
QString lockFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(u"rodezizoviz.lock"_s);
}

// True when another holder has the instance lock right now.
bool lockHeldElsewhere()
{
    // A separate QLockFile on the same path tells whether the lock is taken, without the test
    // needing to hold it.
    QLockFile probe(lockFile());
    // A stale time of 0 means the probe never treats the file as stale, so it cannot remove a live
    // holder's lock.
    probe.setStaleLockTime(0);
    // tryLock(0) tries once without waiting. If it succeeds, nobody held the lock, and it is given
    // back at once so the probe leaves no trace.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    // Only LockFailedError means someone else holds the lock. A permission or other error counts
    // as not held.
    return probe.error() == QLockFile::LockFailedError;
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    // A missing or unreadable file gives an empty array, which refusedWhileFirstRuns treats as no
    // lock written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 freePort()
{
    QTcpServer probe;
    // Listening on port 0 lets the system choose a free loopback port. The server closes when
    // `probe` goes out of scope, so the port can be handed on. Returns 0 if listening fails.
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// A user at the screen of a program that runs on Qt's VNC platform: speaks just enough
// of the remote framebuffer protocol (version 3.3, no authentication) to press keys.
class VncKeyboard
{
public:
    bool connectTo(quint16 port, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        // The program may not be listening yet, so this retries: each attempt waits up to 500 ms,
        // then pauses 100 ms, until `timeoutMs` has passed.
        do {
            m_socket.connectToHost(QHostAddress::LocalHost, port);
            if (m_socket.waitForConnected(500))
                return handshake();
            // abort() resets the socket after a failed attempt so connectToHost can be called
            // again.
            m_socket.abort();
            QTest::qWait(100);
        } while (waited.elapsed() < timeoutMs);
        return false;
    }

    void press(quint32 keysym)
    {
        // Sends the key down (1) and then up (0) as one press.
        for (const char down : {1, 0}) {
            // A KeyEvent message is 8 bytes: type, down flag, two zero padding bytes, then the
            // keysym as a big-endian 32-bit value at offset 4.
            QByteArray event(8, '\0');
            event[0] = 4; // KeyEvent
            event[1] = down;
            qToBigEndian(keysym, event.data() + 4);
            m_socket.write(event);
        }
        m_socket.waitForBytesWritten(1000);
    }

private:
    QByteArray read(qint64 size)
    {
        QByteArray data;
        // Loops until exactly `size` bytes have arrived. If 5 s pass with no data, it returns
        // empty, so callers check the length.
        while (data.size() < size) {
            if (!m_socket.bytesAvailable() && !m_socket.waitForReadyRead(5000))
                return {};
            data += m_socket.read(size - data.size());
        }
        return data;
    }

    bool handshake()
    {
        // The server first sends a 12-byte version string; only its "RFB " prefix is checked.
        if (!read(12).startsWith("RFB "))
            return false;
        m_socket.write("RFB 003.003\n");
        // Under 3.3 the server then names one security type as a 4-byte value; 1 means none, and
        // any other value ends the handshake.
        if (read(4) != QByteArray("\0\0\0\1", 4)) // no authentication
            return false;
        m_socket.write("\1"); // share the screen
        // ServerInit is 24 bytes: width, height, a 16-byte pixel format, and the name length at
        // offset 20. The name is then read and dropped so later reads start on a message boundary.
        const QByteArray serverInit = read(24);
        if (serverInit.size() != 24)
            return false;
        read(qFromBigEndian<quint32>(serverInit.constData() + 20)); // the desktop's name
        return true;
    }

    QTcpSocket m_socket;
};

// X11 keysym for Return, the key numbering RFB key events use.
const quint32 KeyReturn = 0xff0d;

} // namespace

class StartupTest : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void startAndEnd();
    void refusedWhileFirstRuns();
    void secondProgramIsRefused();
    void killedFirstDoesNotBlock();
    void otherUsersCopyDoesNotBlock();
};

void StartupTest::initTestCase()
{
    ProgramTest::initTestCase();
    // The RealProgram cases launch this file, so its absence stops the test case here.
    QVERIFY(QFile::exists(QStringLiteral(RDZ_PROGRAM_FILE)));
}

void StartupTest::startAndEnd()
{
    Run run;
    QSignalSpy ended(&run.program, &Program::ended);
    QVERIFY(run.program.startProgram());
    QVERIFY(findWindow<WelcomeWindow>());
    QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
    // While the in-process program runs, the separate probe sees the lock as held.
    QVERIFY(lockHeldElsewhere());

    // Closing the welcome window ends the program, and the next start is free to run.
    findWindow<WelcomeWindow>()->close();
    // Closing the window ends the program at once: exactly one `ended` signal, a quit with status
    // 0, no window left and the lock free.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.quits, QList<int>{0});
    QCOMPARE(visibleTopLevelWindows(), QStringList());
    QVERIFY(!lockHeldElsewhere());
}

void StartupTest::refusedWhileFirstRuns()
{
    RealProgram first;
    QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);
    const QByteArray firstLock = contents(lockFile());
    QVERIFY(!firstLock.isEmpty());

    Run run;
    QSignalSpy ended(&run.program, &Program::ended);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList shownWithIt;
    // Records the box's icon, buttons and the windows visible while it is modal, then presses OK
    // so startProgram can return.
    ModalCloser closer([&](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            icon = box->icon();
            buttons = box->standardButtons();
        }
        shownWithIt = visibleTopLevelWindows();
        ModalCloser::press(QMessageBox::Ok)(dialog);
    });
    QVERIFY(!run.program.startProgram());

    QCOMPARE(closer.text(), QStringLiteral("Application is already running"));
    QCOMPARE(closer.title(), QStringLiteral("RO Dezizoviz Izuvaded"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Only the message box is shown, with no main or welcome window behind it.
    QCOMPARE(shownWithIt, QStringList{u"QMessageBox"_s});
    QCOMPARE(findWindow<WelcomeWindow>(), nullptr);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.quits, QList<int>{0});

    // The first copy goes on as it was.
    QVERIFY(first.running());
    // The refused start leaves the first copy's lock file byte for byte as it was.
    QCOMPARE(contents(lockFile()), firstLock);
}

void StartupTest::secondProgramIsRefused()
{
    RealProgram first;
    QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);
    const QByteArray firstLock = contents(lockFile());

    const quint16 port = freePort();
    QVERIFY(port != 0);
    // The second copy runs on the VNC platform, so the test can reach its message box with keys
    // from outside the process.
    RealProgram second({}, u"vnc:size=800x600:port=%1"_s.arg(port));
    VncKeyboard keyboard;
    QVERIFY(keyboard.connectTo(port, StartTimeout));
    // It waits for the user at its message instead of ending or starting by itself.
    QVERIFY(second.waitForError(RealProgram::AlreadyRunning, StartTimeout));
    QVERIFY(second.running());
    QVERIFY(!second.loadedWelcomeWindow());
    // Return dismisses the message with its one button; repeated until the box is up.
    QElapsedTimer waited;
    waited.start();
    // Presses Return every 300 ms until the copy ends, because the box may not be up yet when the
    // first key arrives.
    while (!second.waitForEnd(300) && waited.elapsed() < StartTimeout)
        keyboard.press(KeyReturn);

    QVERIFY(second.endedWithSuccess());
    QVERIFY(!second.loadedWelcomeWindow());
    QVERIFY(first.running());
    QCOMPARE(contents(lockFile()), firstLock);
}

void StartupTest::killedFirstDoesNotBlock()
{
    RealProgram first;
    QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);
    // After a hard kill the copy gives nothing back, so its lock file stays on disk.
    first.killHard();
    // The killed copy leaves its lock file behind.
    QVERIFY(QFile::exists(lockFile()));

    Run run;
    QVERIFY(run.program.startProgram());
    // No message box may come up: the file left behind must not be taken for a running copy.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
    run.program.endProgram();
    QCOMPARE(run.quits, QList<int>{0});
}

void StartupTest::otherUsersCopyDoesNotBlock()
{
    QTemporaryDir otherRuntime;
    // The folder is opened to its owner alone (0700) and handed to the other copy. Both copies are
    // then expected to run side by side.
    QVERIFY(QFile::setPermissions(otherRuntime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    RealProgram other(otherRuntime.path());
    QTRY_VERIFY_WITH_TIMEOUT(other.loadedWelcomeWindow(), StartTimeout);

    Run run;
    QVERIFY(run.program.startProgram());
    QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
    QVERIFY(other.running());
    run.program.endProgram();
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
