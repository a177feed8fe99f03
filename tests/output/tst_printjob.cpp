// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/printhandover.h"
#include "output/printjob.h"
#include "printspool.h"
#include "scopedenvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PrintFailure)

namespace {

// A document of `lines` numbered sentences, or of one paragraph as long.
std::unique_ptr<QTextDocument> document(int lines, bool oneParagraph = false)
{
    auto made = std::make_unique<QTextDocument>();
    QString text;
    for (int line = 1; line <= lines; ++line)
        text += u"Sentence %1 of the document {with braces} and café."_s.arg(line) +
                (oneParagraph ? u" "_s : u"\n"_s);
    QTextCursor(made.get()).insertText(text.trimmed());
    return made;
}

// Whether this process has the print system's client library (libcups) loaded.
bool printSystemClientLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/libcups.so");
}

} // namespace

class TestPrintJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: once the library is loaded, it stays.
    void loadsThePrintSystemClientAtTheFirstPrint();
    void failureMessages_data();
    void failureMessages();
    void printsToAPdfFile_data();
    void printsToAPdfFile();
    void cancelStopsAtTheNextPage();
    void cancelStopsTheLayout_data();
    void cancelStopsTheLayout();
    void deletedWhilePainting();
    void unwritableTarget();
};

// Nothing before a print to the print system loads its client library (it would cost every
// start-up of the program); that print loads it and talks to the print system through it.
void TestPrintJob::loadsThePrintSystemClientAtTheFirstPrint()
{
    QVERIFY(!printSystemClientLoaded());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        PrintJob job(document(3));
        job.setPdfTarget(folder.filePath(u"out.pdf"_s));
        QSignalSpy printed(&job, &PrintJob::printed);
        job.start();
        QVERIFY(printed.wait(10000));
    }
    QVERIFY(!printSystemClientLoaded());

    // A print system that is not there: the client's own connection error.
    const ScopedEnvironment server("CUPS_SERVER", folder.filePath(u"no-spooler.sock"_s).toUtf8());
    PrintJob job(document(3));
    QSignalSpy failed(&job, &PrintJob::failed);
    job.start();
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.constFirst().constFirst().toString(),
             printFailureMessage(PrintFailure::NotRunning, {}, {}));
    QVERIFY(printSystemClientLoaded());
}

void TestPrintJob::failureMessages_data()
{
    QTest::addColumn<PrintFailure>("failure");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message");
    const QString notTaken = u"Your result was not printed on office: the print system did not "
                             u"take the job. Try again, or ask whoever looks after the printer."_s;
    QTest::newRow("not running, its errno text left out")
        << PrintFailure::NotRunning << QString() << u"No such file or directory"_s
        << u"Your result was not printed: the print system of this computer is not running. "
           u"Start it, or ask whoever looks after this computer."_s;
    QTest::newRow("no answer")
        << PrintFailure::NoAnswer << u"office"_s << QString()
        << u"Your result was not printed: the print system does not answer. Try again later, "
           u"or ask whoever looks after the printer."_s;
    QTest::newRow("no printer") << PrintFailure::NoPrinter << QString() << QString()
                                << u"Your result was not printed: there is no printer set up "
                                   u"on this computer."_s;
    QTest::newRow("printers, no default")
        << PrintFailure::NoDefaultPrinter << QString() << QString()
        << u"Your result was not printed: no printer is chosen as the default one. Choose one "
           u"in the printer settings of this computer."_s;
    QTest::newRow("refused with a reason")
        << PrintFailure::Refused << u"office"_s << u"The printer or class is not accepting jobs."_s
        << u"Your result was not printed on office.\n\nThe printer or class is not accepting "
           u"jobs."_s;
    QTest::newRow("refused, status empty")
        << PrintFailure::Refused << u"office"_s << u" "_s << notTaken;
    QTest::newRow("refused, status Success")
        << PrintFailure::Refused << u"office"_s << u"Success"_s << notTaken;
    QTest::newRow("refused, status successful-ok")
        << PrintFailure::Refused << u"office"_s << u"successful-ok"_s << notTaken;
    QTest::newRow("password declined")
        << PrintFailure::PasswordDeclined << u"office"_s << QString()
        << u"Your result was not printed on office: the printer asked for a password."_s;
    QTest::newRow("file not written")
        << PrintFailure::NotWritten << QString() << u"/full/disk.pdf"_s
        << u"Your result was not printed: the file to print could not be written "
           u"(/full/disk.pdf)."_s;
}

void TestPrintJob::failureMessages()
{
    QFETCH(PrintFailure, failure);
    QFETCH(QString, printer);
    QFETCH(QString, reason);
    QFETCH(QString, message);
    QCOMPARE(printFailureMessage(failure, printer, reason), message);
}

void TestPrintJob::printsToAPdfFile_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("oneParagraph");
    QTest::newRow("one short page") << 5 << false;
    QTest::newRow("many pages of lines") << 400 << false;
    QTest::newRow("many pages of one paragraph") << 400 << true;
}

// The whole text reaches the file, page after page, with progress from 0 to the last
// page and exactly one end: printed.
void TestPrintJob::printsToAPdfFile()
{
    QFETCH(int, lines);
    QFETCH(bool, oneParagraph);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(u"out.pdf"_s);
    std::unique_ptr<QTextDocument> printed = document(lines, oneParagraph);
    const QString text = printed->toPlainText();
    PrintJob job(std::move(printed));
    job.setPdfTarget(pdf);
    QSignalSpy progress(&job, &PrintJob::progress);
    QSignalSpy done(&job, &PrintJob::printed);
    QSignalSpy cancelled(&job, &PrintJob::cancelled);
    QSignalSpy failed(&job, &PrintJob::failed);
    job.start();
    QVERIFY(job.isRunning());
    QVERIFY(done.wait(30000));
    QVERIFY(!job.isRunning());
    QCOMPARE(cancelled.size() + failed.size(), 0);
    QVERIFY(progress.size() >= 2);
    const int pages = progress.constLast().at(1).toInt();
    QCOMPARE(progress.constFirst(), (QVariantList{0, pages}));
    QCOMPARE(progress.constLast(), (QVariantList{pages, pages}));
    int before = -1;
    for (const QVariantList &step : progress) {
        QVERIFY(step.at(0).toInt() > before || step.at(0).toInt() == pages);
        before = step.at(0).toInt();
    }
    QCOMPARE(pdfPageCount(pdf), pages);
    QCOMPARE(printedWords(pdfText(pdf)), text.simplified().split(u' '));
    QTest::qWait(50);
    QCOMPARE(done.size(), 1);
}

// Cancel during painting: the job stops at the next page, ends with cancelled alone,
// and leaves no file.
void TestPrintJob::cancelStopsAtTheNextPage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(u"out.pdf"_s);
    PrintJob job(document(20000));
    job.setPdfTarget(pdf);
    QSignalSpy cancelled(&job, &PrintJob::cancelled);
    QSignalSpy printed(&job, &PrintJob::printed);
    int lastPage = 0;
    connect(&job, &PrintJob::progress, &job, [&job, &lastPage](int pagesDone, int) {
        lastPage = pagesDone;
        if (pagesDone == 1)
            job.cancel();
    });
    job.start();
    QVERIFY(cancelled.wait(30000));
    QVERIFY2(lastPage < 10, qPrintable(u"went on to page %1"_s.arg(lastPage)));
    QCOMPARE(printed.size(), 0);
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintJob::cancelStopsTheLayout_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("cancelled") << false;
    QTest::newRow("deleted, as at the program's end") << true;
}

// A long document takes seconds to lay out before its first page: a cancel, or deleting
// the job, in that time ends it at once, before it counts its pages, and leaves no file.
void TestPrintJob::cancelStopsTheLayout()
{
    QFETCH(bool, deleted);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(u"out.pdf"_s);
    // About 2.5 MiB of lines: a second of layout on an idle machine in a release build.
    auto job = std::make_unique<PrintJob>(document(40000));
    job->setPdfTarget(pdf);
    QSignalSpy progress(job.get(), &PrintJob::progress);
    QSignalSpy cancelled(job.get(), &PrintJob::cancelled);
    QSignalSpy printed(job.get(), &PrintJob::printed);
    job->start();
    QElapsedTimer clock;
    clock.start();
    if (deleted) {
        job.reset();
    } else {
        job->cancel();
        QVERIFY(cancelled.wait(30000));
    }
    QVERIFY2(clock.elapsed() < 500, qPrintable(u"ended after %1 ms"_s.arg(clock.elapsed())));
    QVERIFY2(progress.isEmpty(), "the layout went on to the pages");
    QCOMPARE(printed.size(), 0);
    QCOMPARE(cancelled.size(), deleted ? 0 : 1);
    QVERIFY(!QFile::exists(pdf));
}

// Deleting a job that paints (its window closed at the program's end) returns at once,
// with no signal after, and no file.
void TestPrintJob::deletedWhilePainting()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(u"out.pdf"_s);
    auto job = std::make_unique<PrintJob>(document(20000));
    job->setPdfTarget(pdf);
    QSignalSpy progress(job.get(), &PrintJob::progress);
    job->start();
    QTRY_VERIFY_WITH_TIMEOUT(progress.size() >= 2, 30000);
    QElapsedTimer clock;
    clock.start();
    job.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintJob::unwritableTarget()
{
    PrintJob job(document(3));
    job.setPdfTarget(u"/nonexistent-folder/out.pdf"_s);
    QSignalSpy failed(&job, &PrintJob::failed);
    job.start();
    QVERIFY(failed.wait(10000));
    QVERIFY2(failed.constFirst().constFirst().toString().startsWith(
                 u"Your result was not printed: the file to print could not be written"_s),
             qPrintable(failed.constFirst().constFirst().toString()));
}

QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
