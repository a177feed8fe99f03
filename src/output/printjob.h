// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <chrono>
#include <memory>

class QTextDocument;
class PrintWorker;
struct PrintJobShared;

// Prints one document in a worker thread: finds the default printer, lays the document
// out once on the page, paints it page by page into a PDF file and hands the finished
// file to the print system (or, when a PDF file is set as the target, leaves it there).
// Reports progress and ends with exactly one of printed(), cancelled() or failed().
// Cancelling stops at the next paragraph while the document is laid out, at the next
// page while it is painted, or at once while the print system is waited for; a
// cancelled job never reaches the queue. Deleting a running job cancels it and waits for
// its thread, which stops within a paragraph, a page or a tenth of a second of waiting
// for the print system.
class PrintJob : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        // How long finding the default printer may take.
        std::chrono::milliseconds findPrinter{std::chrono::seconds(3)};
        // How long the print system may go without taking a step of the hand-over.
        std::chrono::milliseconds noProgress{std::chrono::seconds(30)};
    };

    // The document must have no parent (a copy made for the job): the job takes it
    // over, and from start() on only the worker thread uses it.
    explicit PrintJob(std::unique_ptr<QTextDocument> document, QObject *parent = nullptr);
    ~PrintJob() override;

    // Before start(): write the PDF here instead of handing it to a printer; the print
    // system is not asked anything.
    void setPdfTarget(const QString &pdfFile);
    void setLimits(const Limits &limits);
    // The job's name in the queue.
    void setTitle(const QString &title);

    void start();
    void cancel();
    bool isRunning() const { return m_state == State::Running; }

    // The answer to passwordNeeded().
    void answerPassword(const QString &user, const QString &password);
    void declinePassword();

Q_SIGNALS:
    // pagesDone of pages are painted; pages is 0 until the document is laid out.
    void progress(int pagesDone, int pages);
    // The print system asks for a password for its `server`; answer with
    // answerPassword() or declinePassword(). Until then the job waits.
    void passwordNeeded(const QString &server, const QString &user);
    void printed();
    void cancelled();
    void failed(const QString &message);

private:
    enum class State
    {
        Ready,
        Running,
        Ended
    };
    void end(int outcome, const QString &message);
    void stopWorker();

    State m_state = State::Ready;
    std::unique_ptr<QTextDocument> m_document;
    std::shared_ptr<PrintJobShared> m_shared;
    std::unique_ptr<PrintWorker> m_worker;
    QThread m_thread;
    QString m_pdfTarget;
    QString m_title;
    Limits m_limits;
};
