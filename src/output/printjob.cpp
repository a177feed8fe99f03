// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/printjob.h"

#include "output/printhandover.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWaitCondition>

#include <atomic>
#include <optional>

// What the job and its worker thread share: the cancel flag and the password answer.
struct PrintJobShared
{
    // Written by cancel() under the mutex, so a worker blocked in askPassword either sees it
    // before it waits or is woken by the wakeAll that follows; the worker reads it without the
    // lock.
    std::atomic<bool> cancelled = false;
    QMutex mutex;
    QWaitCondition answered;
    // State of the open password question; user and password mean something only when it is Given.
    enum Answer
    {
        Waiting,
        Given,
        Declined
    } answer = Waiting;
    QByteArray user;
    QByteArray password;

    // Declined leaves user and password empty. Waking all waiters while holding the lock means the
    // worker cannot miss the answer between its check and its wait.
    void setAnswer(Answer given, const QString &name = {}, const QString &secret = {})
    {
        const QMutexLocker lock(&mutex);
        answer = given;
        user = name.toUtf8();
        password = secret.toUtf8();
        answered.wakeAll();
    }
};

namespace {

// Travels as an int through the worker's ended signal and is cast back in PrintJob::end, so the
// values must match on both sides.
enum Outcome
{
    Printed,
    Cancelled,
    Failed
};

} // namespace

// The job's work, in the job's thread.
class PrintWorker : public QObject
{
    Q_OBJECT
public:
    // Owns the document from here on; target, title and limits are copies taken at start(), so
    // setters called on the job later do not reach a running worker.
    PrintWorker(std::unique_ptr<QTextDocument> document, std::shared_ptr<PrintJobShared> shared,
                QString pdfTarget, QString title, PrintJob::Limits limits)
        : m_document(std::move(document)), m_shared(std::move(shared)),
          m_pdfTarget(std::move(pdfTarget)), m_title(std::move(title)), m_limits(limits)
    {
    }

    void run();

Q_SIGNALS:
    void progress(int pagesDone, int pages);
    void passwordNeeded(const QString &server, const QString &user);
    void ended(int outcome, const QString &message);

private:
    // Paints the document into `file`: nullopt when done, Cancelled or Failed.
    std::optional<Outcome> paint(const QString &file, QString &error);
    bool cancelled() const { return m_shared->cancelled; }
    bool askPassword(const QString &server, QByteArray &user, QByteArray &password);

    std::unique_ptr<QTextDocument> m_document;
    std::shared_ptr<PrintJobShared> m_shared;
    QString m_pdfTarget;
    QString m_title;
    PrintJob::Limits m_limits;
};

void PrintWorker::run()
{
    // Every return from run goes through this, so ended is emitted once per run and the document
    // is freed in the worker thread before the job hears of it.
    const auto end = [this](Outcome outcome, const QString &message = {}) {
        // The document goes in the thread it belongs to now.
        m_document.reset();
        Q_EMIT ended(outcome, message);
    };
    // Built only when a printer is the target; with a PDF file as the target the print system is
    // never contacted.
    std::optional<CupsHandOver> cups;
    if (m_pdfTarget.isEmpty()) {
        cups.emplace([this] { return cancelled(); },
                     [this](const QString &server, QByteArray &user, QByteArray &password) {
                         return askPassword(server, user, password);
                     });
        // A failure seen after a cancel counts as Cancelled, since the stop callback may be what
        // cut the wait short.
        if (const auto failure = cups->findDefaultPrinter(m_limits.findPrinter)) {
            if (cancelled())
                return end(Cancelled);
            return end(Failed, printFailureMessage(failure->kind, {}, failure->reason));
        }
    }

    // Lives until run returns, so the spooled PDF stays on disk through handOver and
    // QTemporaryFile removes it afterwards.
    QTemporaryFile spooled(QDir::temp().filePath(QStringLiteral("rdz-print-XXXXXX.pdf")));
    QString file = m_pdfTarget;
    if (file.isEmpty()) {
        if (!spooled.open())
            return end(Failed,
                       printFailureMessage(PrintFailure::NotWritten, {}, spooled.errorString()));
        file = spooled.fileName();
        // Closed so QPdfWriter can open it by name; the file stays until the QTemporaryFile is
        // destroyed.
        spooled.close();
    }
    QString error;
    // On Cancelled the message is passed too, but PrintJob::end shows it only for Failed. A
    // half-written target file is removed; the temporary one goes with spooled.
    if (const std::optional<Outcome> stopped = paint(file, error)) {
        if (!m_pdfTarget.isEmpty())
            QFile::remove(m_pdfTarget);
        return end(*stopped, printFailureMessage(PrintFailure::NotWritten, {}, error));
    }
    if (cups) {
        // The temporary PDF is complete here; handOver's limit restarts at each step the print
        // system takes.
        if (const auto failure = cups->handOver(file, m_title, m_limits.noProgress)) {
            if (cancelled())
                return end(Cancelled);
            return end(Failed,
                       printFailureMessage(failure->kind, cups->printer(), failure->reason));
        }
    }
    end(Printed);
}

std::optional<Outcome> PrintWorker::paint(const QString &file, QString &error)
{
    QPdfWriter writer(file);
    writer.setTitle(m_title);
    writer.setCreator(m_title);
    // Letter where the locale measures in US units, A4 elsewhere, with 15 mm margins on every
    // side.
    const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                              ? QPageSize::Letter
                              : QPageSize::A4);
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    // Laid out once, on the page and in the writer's own units: no scaling when painted.
    QTextDocument &document = *m_document;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    layout->setPaintDevice(&writer);
    // The area inside the margins in the writer's device pixels; as the document's page size it
    // makes document coordinates the same as painting coordinates.
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    document.setPageSize(page.size());
    // Paragraph after paragraph, so that a cancel is seen between two of them: asked for
    // its page count at once, Qt lays the whole document out in one go (a cancel waited
    // 5.3 s for 2.5 MiB of lines to be laid out, on a busy machine).
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (cancelled())
            return Cancelled;
        // Asking for a block's rectangle makes the layout place it, so the layout work is cut into
        // one step per block, with a cancel check before each.
        layout->blockBoundingRect(block);
    }
    // The blocks are placed by now, and this count fixes how many pages get painted.
    const int pages = document.pageCount();
    if (cancelled())
        return Cancelled;
    Q_EMIT progress(0, pages);

    QPainter painter(&writer);
    // An inactive painter means the writer could not open the file; the path becomes the reason in
    // the NotWritten message.
    if (!painter.isActive()) {
        error = QDir::toNativeSeparators(file);
        return Failed;
    }
    // Line by line, each on its page: Qt's own page-by-page drawing walks the whole
    // document (and lays a long paragraph's text out again) for every page.
    int current = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        const QPointF origin = lines->position();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // The page a line lies on, from its top in document coordinates: with pages 1000 px
            // high, a line at y 2350 lands on page 2. The bound keeps the index within the counted
            // pages.
            const int onPage = qBound(0, int((origin.y() + line.y()) / page.height()), pages - 1);
            // Pages are opened one at a time, each reported and preceded by a cancel check, so a
            // line two pages further on still reports the page in between.
            while (current < onPage) {
                ++current;
                Q_EMIT progress(current, pages);
                if (cancelled())
                    return Cancelled;
                writer.newPage();
                painter.resetTransform();
                // Shifts the document up by the pages already passed: on page 2 of 1000 px pages,
                // the line at y 2350 is drawn at 350.
                painter.translate(0, -current * page.height());
            }
            line.draw(&painter, origin);
        }
    }
    // Ending the painter finishes the PDF; false means it could not be written in full.
    if (!painter.end()) {
        error = QDir::toNativeSeparators(file);
        return Failed;
    }
    Q_EMIT progress(pages, pages);
    // A cancel that came during the last page still counts, so a cancelled job is never handed to
    // the print system.
    return cancelled() ? std::optional(Cancelled) : std::nullopt;
}

// Called by CUPS in this thread: the question goes to the job's thread, and this one
// waits for the answer (or the cancel).
bool PrintWorker::askPassword(const QString &server, QByteArray &user, QByteArray &password)
{
    // Held from the reset until the wait, so an answer or a cancel cannot land between the check
    // and the wait; wait releases it while blocked.
    QMutexLocker lock(&m_shared->mutex);
    m_shared->answer = PrintJobShared::Waiting;
    // Queued to the job's thread, where the job lives; the reply comes back through answerPassword
    // or declinePassword.
    Q_EMIT passwordNeeded(server, QString::fromUtf8(user));
    while (m_shared->answer == PrintJobShared::Waiting && !cancelled())
        m_shared->answered.wait(&m_shared->mutex);
    // A cancel wins over a given answer; Declined and a cancel both tell CUPS that no password was
    // given.
    if (m_shared->answer != PrintJobShared::Given || cancelled())
        return false;
    user = m_shared->user;
    password = m_shared->password;
    return true;
}

PrintJob::PrintJob(std::unique_ptr<QTextDocument> document, QObject *parent)
    : QObject(parent), m_document(std::move(document)), m_shared(std::make_shared<PrintJobShared>())
{
    // The document is later moved to the worker thread and deleted there, and a QObject with a
    // parent cannot be moved to another thread.
    Q_ASSERT(m_document && !m_document->parent());
    m_thread.setObjectName(QStringLiteral("print job"));
}

PrintJob::~PrintJob()
{
    stopWorker();
}

void PrintJob::setPdfTarget(const QString &pdfFile)
{
    m_pdfTarget = pdfFile;
}

void PrintJob::setLimits(const Limits &limits)
{
    m_limits = limits;
}

void PrintJob::setTitle(const QString &title)
{
    m_title = title;
}

void PrintJob::start()
{
    // A job starts once; after it has ended, start does nothing.
    if (m_state != State::Ready)
        return;
    m_state = State::Running;
    // Moved before the worker takes it over, so the QObject the worker paints from belongs to the
    // worker thread.
    m_document->moveToThread(&m_thread);
    m_worker = std::make_unique<PrintWorker>(std::move(m_document), m_shared, m_pdfTarget, m_title,
                                             m_limits);
    m_worker->moveToThread(&m_thread);
    // run is called in the worker thread, where the worker lives; the worker's signals reach this
    // object queued, in its own thread.
    connect(&m_thread, &QThread::started, m_worker.get(), &PrintWorker::run);
    connect(m_worker.get(), &PrintWorker::progress, this, &PrintJob::progress);
    connect(m_worker.get(), &PrintWorker::passwordNeeded, this, &PrintJob::passwordNeeded);
    connect(m_worker.get(), &PrintWorker::ended, this, &PrintJob::end);
    m_thread.start();
}

void PrintJob::cancel()
{
    if (m_state != State::Running)
        return;
    // Taken so that a worker waiting for a password answer wakes and sees the flag.
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->cancelled = true;
    m_shared->answered.wakeAll();
}

void PrintJob::answerPassword(const QString &user, const QString &password)
{
    // An answer given while no question is open is overwritten by the next askPassword's reset.
    m_shared->setAnswer(PrintJobShared::Given, user, password);
}

void PrintJob::declinePassword()
{
    m_shared->setAnswer(PrintJobShared::Declined);
}

void PrintJob::stopWorker()
{
    // The cancel makes run return soon; the thread is then quit and waited for, so the worker is
    // destroyed only after it has stopped running.
    cancel();
    m_thread.quit();
    m_thread.wait();
    m_worker.reset();
}

void PrintJob::end(int outcome, const QString &message)
{
    // Only the first ended signal of a running job counts.
    if (m_state != State::Running)
        return;
    // The thread has finished and isRunning() is false before any of the signals below goes out.
    stopWorker();
    m_state = State::Ended;
    switch (Outcome(outcome)) {
    case Printed:
        Q_EMIT printed();
        break;
    case Cancelled:
        Q_EMIT cancelled();
        break;
    case Failed:
        Q_EMIT failed(message);
        break;
    }
}

#include "printjob.moc"
