// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/printhandover.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibrary>
#include <QPrinter>
#include <QTextDocument>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// IPP status codes from 0x0400 on are client and server errors.
constexpr int FirstIppError = 0x0400;

// The status of this thread's last request to the CUPS library, when it failed.
QString lastCupsError()
{
    QLibrary cups(QStringLiteral("cups"), 2);
    using LastError = int (*)();
    using LastErrorString = const char *(*)();
    const auto lastError = reinterpret_cast<LastError>(cups.resolve("cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<LastErrorString>(cups.resolve("cupsLastErrorString"));
    if (!lastError || !lastErrorString || lastError() < FirstIppError)
        return QString();
    return QString::fromLocal8Bit(lastErrorString());
}

QString &currentPdfTarget()
{
    static QString target;
    return target;
}

} // namespace

QString pdfPrintTarget()
{
    return currentPdfTarget();
}

ScopedPdfPrintTarget::ScopedPdfPrintTarget(const QString &pdfFile)
    : m_replaced(currentPdfTarget(), pdfFile)
{
}

QString lastPrintJobRefusal()
{
    // Qt's CUPS print engine hands the finished job to CUPS but drops the answer; the
    // CUPS library it uses keeps the status of this thread's last request.
    return lastCupsError();
}

DefaultPrinter askForDefaultPrinter(std::chrono::milliseconds patience)
{
    struct Shared
    {
        std::atomic<bool> done = false;
        DefaultPrinter answer;
    };
    auto shared = std::make_shared<Shared>();
    // Detached: a print system that never answers keeps only this thread waiting, and
    // the shared state lives as long as the thread needs it.
    std::thread([shared] {
        DefaultPrinter answer;
        answer.printer = QPrinterInfo::defaultPrinter();
        if (!answer.printer.isNull()) {
            answer.outcome = DefaultPrinter::Found;
        } else {
            answer.detail = lastCupsError();
            answer.outcome =
                answer.detail.isEmpty() ? DefaultPrinter::NoPrinter : DefaultPrinter::NotRunning;
        }
        shared->answer = answer;
        shared->done = true;
    }).detach();

    QElapsedTimer waited;
    waited.start();
    while (!shared->done && waited.elapsed() < patience.count())
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
    if (!shared->done)
        return {};
    return shared->answer;
}

PrintedDocument printInWorker(std::unique_ptr<QTextDocument> document, QPrinter &printer)
{
    Q_ASSERT(document && !document->parent());
    PrintedDocument printed;
    // The worker takes the document over: moved to its thread before it starts, so that
    // the layout Qt builds for printing, and its timers, belong to the worker, which
    // deletes the document when done. `printed` and `printer` outlive the worker: this
    // function does not return before the worker has ended.
    QTextDocument *copy = document.release();
    const std::unique_ptr<QThread> worker(QThread::create([copy, &printer, &printed] {
        const std::unique_ptr<QTextDocument> owned(copy);
        owned->print(&printer);
        printed.failed = printer.printerState() == QPrinter::Error;
        // Qt's CUPS engine handed the job over in this thread, on ending the painting.
        printed.refusal = lastPrintJobRefusal();
    }));
    copy->moveToThread(worker.get());

    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; the worker still uses the printer.
    worker->wait();
    return printed;
}
