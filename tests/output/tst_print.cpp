// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "scoredresult.h"

#include "printspool.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "widgets/richtextbox.h"
#include "windowcheck.h"
#include "windows/resultdocumentwindow.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// Printing through a real spooler: CTest starts a private cupsd (private-cups.sh)
// whose default queue keeps every job as a PDF file in the spooler's jobs folder.
class TestPrint : public QObject
{
    Q_OBJECT
public:
    static void initMain() { prepareProgramLook(); }

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void printsWholeDocumentWithPartSelected();
    void refusedJobSaysSo();

private:
    QString spoolerLog() const;
    [[nodiscard]] bool openWindow();

    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ResultDocumentWindow> m_window;

    QString m_spooler;
};

namespace {

const QString Queue = u"rdzcapture"_s;

// Runs one of CUPS's queue commands on the private spooler (CUPS_SERVER points there).
bool queueCommand(const QString &command)
{
    const QString program =
        QStandardPaths::findExecutable(command, {u"/usr/sbin"_s, u"/usr/bin"_s});
    return !program.isEmpty() && QProcess::execute(program, {Queue}) == 0;
}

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
    QStandardPaths::setTestModeEnabled(true);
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
    QVERIFY(noWindowsLeft());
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
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdPrint"_s), Qt::LeftButton);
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
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdPrint"_s), Qt::LeftButton);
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

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
