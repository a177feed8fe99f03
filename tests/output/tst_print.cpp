// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "scoredresult.h"

#include "longtext.h"

#include "printspool.h"
#include "programtest.h"
#include "scopedenvironment.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "widgets/richtextbox.h"
#include "windowcheck.h"
#include "windows/resultdocumentwindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

#include <optional>
#include <signal.h>

using namespace Qt::StringLiterals;

// Printing through a real spooler: CTest starts a private cupsd (private-cups.sh)
// whose default queue keeps every job as a PDF file in the spooler's jobs folder.
class TestPrint : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void printsWholeDocumentWithPartSelected();
    void refusedJobSaysSo();
    void printersButNoDefault();
    void passwordQueue_data();
    void passwordQueue();
    void nothingAskedOnATerminal();
    void stallingServer_data();
    void stallingServer();
    void stoppedSpooler_data();
    void stoppedSpooler();

private:
    QString spoolerLog() const;
    [[nodiscard]] bool openWindow();
    // Presses Print and waits for the end of the job.
    [[nodiscard]] bool printAndWait(int timeoutMs = 20000);
    // The port a helper server of the private spooler listens on ("locked", "stall").
    QByteArray helperServer(const QString &name) const;
    QWidget *progressBox() const;

    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ResultDocumentWindow> m_window;

    QString m_spooler;
};

namespace {

const QString Queue = u"rdzcapture"_s;

// How soon a cancelled job ends while the print system does not answer: CUPS waits up
// to a second for the first answer to a request before it asks whether to go on.
constexpr qint64 AtOnce = 1500;

// Runs one of CUPS's commands on the private spooler (CUPS_SERVER points there).
bool queueCommand(const QString &command, const QStringList &arguments = {Queue})
{
    const QString program =
        QStandardPaths::findExecutable(command, {u"/usr/sbin"_s, u"/usr/bin"_s});
    return !program.isEmpty() && QProcess::execute(program, arguments) == 0;
}

// The jobs the server has not finished ("lpstat -o"), one a line.
QString pendingJobs(const QByteArray &server)
{
    QProcess lpstat;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"CUPS_SERVER"_s, QString::fromLocal8Bit(server));
    lpstat.setProcessEnvironment(environment);
    lpstat.start(u"lpstat"_s, {u"-o"_s});
    if (!lpstat.waitForFinished(10000))
        return u"(lpstat did not answer)"_s;
    return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).trimmed();
}

// Counts the turns of the event loop while it lives: the window goes on with its events.
struct Ticks
{
    Ticks()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++count; });
        timer.start(50);
    }
    QTimer timer;
    int count = 0;
};

} // namespace

QString TestPrint::spoolerLog() const
{
    QString log;
    for (const QString &name : {u"log/cupsd.out"_s, u"log/error_log"_s}) {
        QFile file(m_spooler + u'/' + name);
        if (file.open(QIODevice::ReadOnly))
            log += u"--- "_s + name + u'\n' + QString::fromLocal8Bit(file.readAll().right(2000));
    }
    return log;
}

void TestPrint::initTestCase()
{
    ProgramTest::initTestCase();
    m_spooler = qEnvironmentVariable("RDZ_SPOOLER_DIR");
    QVERIFY2(!m_spooler.isEmpty(),
             "RDZ_SPOOLER_DIR is not set: run through CTest, which starts the private spooler");
    const QString socket = m_spooler + u"/cups.sock"_s;
    QVERIFY2(qEnvironmentVariable("CUPS_SERVER") == socket,
             "CUPS_SERVER must point at the private spooler, never at the machine's own");
    QVERIFY2(QFile::exists(socket),
             qPrintable(u"the private spooler is not running (no "_s + socket +
                        u"); did private_spooler_start fail?\n"_s + spoolerLog()));
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QVERIFY2(printer.printerName() == Queue,
             qPrintable(u"the private spooler's default queue is not there (default: \""_s +
                        printer.printerName() + u"\")\n"_s + spoolerLog()));
}

void TestPrint::cleanup()
{
    m_window.reset();
    m_state.reset();
    ProgramTest::cleanup();
}

void TestPrint::printsWholeDocumentWithPartSelected()
{
    QVERIFY(openWindow());
    auto *box = m_window->findChild<RichTextBox *>(u"RTB"_s);
    QVERIFY(box);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < 3; ++line)
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(box->textCursor().hasSelection());

    const QString jobs = m_spooler + u"/jobs"_s;
    const QStringList before = spooledJobs(jobs);
    MessageBox::ScriptedAnswers messages;
    QVERIFY(printAndWait());
    QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    QVERIFY2(!box->textCursor().hasSelection(), "printing leaves the selection collapsed");

    const QString printed = nextPrintedJob(jobs, before);
    QVERIFY2(!printed.isNull(),
             qPrintable(u"no job reached the queue, or pdftotext (poppler-utils) did not read "
                        u"it\n"_s +
                        spoolerLog()));

    const QString document =
        documentLines(*m_state, m_state->catalogue.typeDescription(2),
                      m_state->catalogue.typeDescription(m_state->result.WingDescribed))
            .join(u' ');
    QCOMPARE(printedWords(printed), document.simplified().split(u' '));
}

bool TestPrint::openWindow()
{
    m_state = std::make_unique<ProgramState>();
    takeTest(*m_state, {1, 2, 5, 3, 0, 4, 1, 2, 3}, 54);
    m_window =
        std::make_unique<ResultDocumentWindow>(*m_state, m_state->catalogue.typeDescription(2));
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

bool TestPrint::printAndWait(int timeoutMs)
{
    QSignalSpy ended(m_window.get(), &ResultDocumentWindow::printEnded);
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdPrint"_s), Qt::LeftButton);
    return ended.wait(timeoutMs);
}

QByteArray TestPrint::helperServer(const QString &name) const
{
    return spoolerHelperServer(m_spooler, name);
}

QWidget *TestPrint::progressBox() const
{
    return m_window->findChild<QWidget *>(u"fraPrinting"_s);
}

// A queue that refuses jobs: the print system does not take the document, and the
// user hears of it.
void TestPrint::refusedJobSaysSo()
{
    QVERIFY(openWindow());
    QVERIFY2(queueCommand(u"cupsreject"_s), "cannot make the private queue refuse jobs");
    const auto accept = qScopeGuard([] { queueCommand(u"cupsaccept"_s); });
    const QString jobs = m_spooler + u"/jobs"_s;
    const QStringList before = spooledJobs(jobs);
    MessageBox::ScriptedAnswers messages;
    QVERIFY(printAndWait());
    QCOMPARE(messages.asked().size(), 1);
    const MessageBox::Asked &told = messages.asked().constFirst();
    QCOMPARE(told.title, u"RO Dezizoviz Izuvaded"_s);
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY2(told.text.contains(u"not printed"_s), qPrintable(told.text));
    QVERIFY2(told.text.contains(u"not accepting jobs"_s), qPrintable(told.text));
    // The message reports the spooler's refusal of the one job sent: nothing is left
    // in flight that could still reach the queue.
    QCOMPARE(spooledJobs(jobs), before);
}

// Printers set up but none chosen as the default: the user is told to choose one, not
// that there is no printer.
void TestPrint::printersButNoDefault()
{
    QVERIFY(openWindow());
    // A second queue, made the default and then removed: the first stays, no default.
    QVERIFY(
        queueCommand(u"lpadmin"_s, {u"-p"_s, u"rdzspare"_s, u"-E"_s, u"-v"_s,
                                    u"rdzcapture:"_s + m_spooler + u"/jobs"_s, u"-m"_s, u"raw"_s}));
    QVERIFY(queueCommand(u"lpadmin"_s, {u"-d"_s, u"rdzspare"_s}));
    QVERIFY(queueCommand(u"lpadmin"_s, {u"-x"_s, u"rdzspare"_s}));
    const auto restore = qScopeGuard([] { queueCommand(u"lpadmin"_s, {u"-d"_s, Queue}); });
    MessageBox::ScriptedAnswers messages;
    QVERIFY(printAndWait());
    QCOMPARE(messages.texts(),
             QStringList{u"Your result was not printed: no printer is chosen as the default one. "
                         u"Choose one in the printer settings of this computer."_s});
}

void TestPrint::passwordQueue_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("told");
    QTest::newRow("the right password") << u"rdz-secret"_s << QString();
    QTest::newRow("a wrong one, then the right one") << u"wrong,rdz-secret"_s << QString();
    QTest::newRow("Cancel") << QString()
                            << u"Your result was not printed on rdzlocked: the printer asked "
                               u"for a password."_s;
}

// A queue that asks for a password (Basic authentication on creating a job): the window
// asks in a dialog of its own, while it goes on with its events; the right password
// prints, Cancel gives a message and leaves nothing in the queue.
void TestPrint::passwordQueue()
{
    QFETCH(QString, password);
    QFETCH(QString, told);
    const QByteArray server = helperServer(u"locked"_s);
    if (server.isEmpty())
        QSKIP("the password spooler runs only where the tests run as root (see private-cups.sh)");
    const ScopedEnvironment locked("CUPS_SERVER", server);
    const QString jobs = m_spooler + u"/locked/jobs"_s;
    const QStringList before = spooledJobs(jobs);
    QVERIFY(openWindow());
    MessageBox::ScriptedAnswers messages;
    QSignalSpy ended(m_window.get(), &ResultDocumentWindow::printEnded);
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdPrint"_s), Qt::LeftButton);
    const QStringList answers = password.split(u',', Qt::SkipEmptyParts);
    for (qsizetype asked = 0; asked <= answers.size() && ended.isEmpty(); ++asked) {
        QPointer<QDialog> dialog;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = m_window->findChild<QDialog *>(u"dlgPrintPassword"_s)) &&
                                     dialog->isVisible(),
                                 10000);
        QVERIFY2(dialog->findChild<QLabel *>()->text().contains(u"127.0.0.1"_s),
                 qPrintable(dialog->findChild<QLabel *>()->text()));
        if (asked == answers.size()) {
            dialog->reject();
            break;
        }
        dialog->findChild<QLineEdit *>(u"txtUser"_s)->setText(u"rdzprint"_s);
        dialog->findChild<QLineEdit *>(u"txtPassword"_s)->setText(answers.at(asked));
        dialog->accept();
        QTRY_VERIFY(!dialog);
        if (asked + 1 == answers.size())
            break;
    }
    QVERIFY(ended.wait(20000) || !ended.isEmpty());
    if (told.isEmpty()) {
        QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u'\n')));
        QVERIFY2(!nextPrintedJob(jobs, before).isNull(), "no job reached the locked queue");
    } else {
        QCOMPARE(messages.texts(), QStringList{told});
        QCOMPARE(spooledJobs(jobs), before);
    }
    QCOMPARE(pendingJobs(server), QString());
}

// With a terminal attached (run under script), the password is still asked in the
// window, and nothing is asked on, or read from, the terminal.
void TestPrint::nothingAskedOnATerminal()
{
    if (helperServer(u"locked"_s).isEmpty())
        QSKIP("the password spooler runs only where the tests run as root (see private-cups.sh)");
    if (qEnvironmentVariableIsSet("RDZ_UNDER_TERMINAL"))
        QSKIP("already on the terminal");
    const QString script = QStandardPaths::findExecutable(u"script"_s);
    QVERIFY2(!script.isEmpty(), "script (Debian package bsdutils) is missing");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString typescript = folder.filePath(u"typescript"_s);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"RDZ_UNDER_TERMINAL"_s, u"1"_s);
    run.setProcessEnvironment(environment);
    // The program's own case, with Cancel in the dialog: a password read from the
    // terminal would hang it (script gives it a terminal with nothing typed).
    const QString self = QCoreApplication::applicationFilePath();
    run.start(script, {u"--quiet"_s, u"--return"_s, u"--command"_s,
                       self + u" passwordQueue:Cancel"_s, typescript});
    QVERIFY(run.waitForFinished(60000));
    QFile written(typescript);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString terminal = QString::fromLocal8Bit(written.readAll());
    QVERIFY2(run.exitCode() == 0, qPrintable(terminal.right(3000)));
    QVERIFY2(terminal.contains(u"PASS   : TestPrint::passwordQueue(Cancel)"_s),
             qPrintable(terminal.right(3000)));
    QVERIFY2(!terminal.contains(u"Password for"_s, Qt::CaseInsensitive),
             qPrintable(terminal.right(3000)));
}

void TestPrint::stallingServer_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("no answer within the limit") << u"limit"_s;
    QTest::newRow("Cancel") << u"cancel"_s;
    QTest::newRow("the window closed") << u"close"_s;
    QTest::newRow("the window deleted, as at the program's end") << u"delete"_s;
}

// A print server that takes the job's connection and then never answers: the window
// goes on with its events and shows the progress box; the job fails after the time
// limit, and Cancel or closing the window end it at once.
void TestPrint::stallingServer()
{
    QFETCH(QString, end);
    const QByteArray server = helperServer(u"stall"_s);
    QVERIFY2(!server.isEmpty(), "the stalling proxy of the private spooler is not running");
    const ScopedEnvironment stalling("CUPS_SERVER", server);
    QVERIFY(openWindow());
    constexpr std::chrono::seconds limit{2};
    m_window->setPrintLimits(std::chrono::seconds(3), limit);
    MessageBox::ScriptedAnswers messages;
    QSignalSpy ended(m_window.get(), &ResultDocumentWindow::printEnded);
    const Ticks ticks;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdPrint"_s), Qt::LeftButton);
    QTRY_VERIFY(progressBox()->isVisible());
    QTRY_COMPARE(progressBox()->findChild<QLabel *>()->text(),
                 u"Sending the document to the printer…"_s);
    clock.restart();
    if (end == u"limit") {
        QVERIFY(ended.wait(10000));
        QCOMPARE(messages.texts(),
                 QStringList{u"Your result was not printed: the print system does not answer. "
                             u"Try again later, or ask whoever looks after the printer."_s});
        QVERIFY2(clock.elapsed() < 4000, qPrintable(u"after %1 ms"_s.arg(clock.elapsed())));
        QVERIFY2(ticks.count >= 10, qPrintable(u"%1 ticks"_s.arg(ticks.count)));
    } else if (end == u"cancel") {
        QTest::mouseClick(progressBox()->findChild<QPushButton *>(u"cmdCancelPrint"_s),
                          Qt::LeftButton);
        QVERIFY(ended.wait(2000));
        QVERIFY2(clock.elapsed() < AtOnce, qPrintable(u"after %1 ms"_s.arg(clock.elapsed())));
        QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    } else if (end == u"close") {
        m_window->close();
        QVERIFY(!m_window->isVisible());
        QVERIFY(ended.wait(2000));
        QVERIFY2(clock.elapsed() < AtOnce, qPrintable(u"after %1 ms"_s.arg(clock.elapsed())));
        QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    } else {
        m_window.reset();
        QVERIFY2(clock.elapsed() < 2000, qPrintable(u"after %1 ms"_s.arg(clock.elapsed())));
    }
    // The job never got past the stalled request: nothing waits in the queue.
    QCOMPARE(pendingJobs(qgetenv("RDZ_SPOOLER_DIR") + "/cups.sock"), QString());
}

void TestPrint::stoppedSpooler_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("no answer within the limit") << false;
    QTest::newRow("Cancel") << true;
}

// The spooler stops (SIGSTOP) after it named the printer, while a long document prints:
// the window goes on, the job fails after the time limit or ends at Cancel, and once
// the spooler goes on, no job of it is left waiting in the queue.
void TestPrint::stoppedSpooler()
{
    QFETCH(bool, cancel);
    QFile pidFile(m_spooler + u"/cupsd.pid"_s);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const pid_t cupsd = pid_t(pidFile.readAll().trimmed().toLongLong());
    QVERIFY(cupsd > 0);
    QVERIFY(openWindow());
    appendLongText(*m_window->findChild<RichTextBox *>(u"RTB"_s), 1);
    m_window->setPrintLimits(std::chrono::seconds(3), std::chrono::seconds(2));
    MessageBox::ScriptedAnswers messages;
    QSignalSpy ended(m_window.get(), &ResultDocumentWindow::printEnded);
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdPrint"_s), Qt::LeftButton);
    // Painting has begun: the printer was found.
    QTRY_VERIFY_WITH_TIMEOUT(
        progressBox()->findChild<QLabel *>()->text().startsWith(u"Printing page"_s), 10000);
    QCOMPARE(::kill(cupsd, SIGSTOP), 0);
    const auto goOn = qScopeGuard([cupsd] { ::kill(cupsd, SIGCONT); });
    QElapsedTimer clock;
    clock.start();
    if (cancel) {
        QTRY_COMPARE_WITH_TIMEOUT(progressBox()->findChild<QLabel *>()->text(),
                                  u"Sending the document to the printer…"_s, 60000);
        clock.restart();
        QTest::mouseClick(progressBox()->findChild<QPushButton *>(u"cmdCancelPrint"_s),
                          Qt::LeftButton);
        QVERIFY(ended.wait(3000));
        QVERIFY2(clock.elapsed() < AtOnce, qPrintable(u"after %1 ms"_s.arg(clock.elapsed())));
        QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    } else {
        QVERIFY(ended.wait(60000));
        QCOMPARE(messages.texts(),
                 QStringList{u"Your result was not printed: the print system does not answer. "
                             u"Try again later, or ask whoever looks after the printer."_s});
    }
    ::kill(cupsd, SIGCONT);
    // A request it took while stopped may make a job, which then waits for its document
    // until the program's cancel on a connection of its own... or the job's end.
    QTRY_COMPARE_WITH_TIMEOUT(pendingJobs(qgetenv("CUPS_SERVER")), QString(), 10000);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
