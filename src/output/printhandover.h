// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

struct _http_s; // CUPS's connection (http_t)

// Why a print did not reach the printer.
enum class PrintFailure
{
    NotRunning,       // nothing answers where the print system should be
    NoAnswer,         // the print system took the connection and then did not answer in time
    NoPrinter,        // it runs and has no printer
    NoDefaultPrinter, // it has printers, but none is chosen as the default
    Refused,          // it did not take the job; the reason is its own words
    PasswordDeclined, // it asked for a password and the user gave none
    NotWritten,       // the file to print could not be written; the reason says why
};

// What the user reads when a print failed. `printer` names the printer when one was
// found; `reason` holds the print system's or the file system's own words, if any.
QString printFailureMessage(PrintFailure failure, const QString &printer, const QString &reason);

// One conversation with the print system (CUPS) for one job, held in the thread that
// creates it: CUPS keeps its password callback and its last status per thread. Every
// call blocks, for no longer than the limit it is given, and gives up early once
// `stop` returns true. The password callback, set for this thread, asks `askPassword`
// (nothing ever reads the terminal).
class CupsHandOver
{
public:
    struct Failure
    {
        PrintFailure kind;
        QString reason;
    };
    // The user name comes in as the print system's guess and goes out as given;
    // false when the user gave no password.
    using AskPassword =
        std::function<bool(const QString &server, QByteArray &user, QByteArray &password)>;

    CupsHandOver(std::function<bool()> stop, AskPassword askPassword);
    // Cancels a job created and not complete, then lets go of the connection.
    ~CupsHandOver();
    CupsHandOver(const CupsHandOver &) = delete;
    CupsHandOver &operator=(const CupsHandOver &) = delete;

    // Connects and asks for the default printer.
    std::optional<Failure> findDefaultPrinter(std::chrono::milliseconds limit);
    QString printer() const { return m_printer; }

    // Hands a finished PDF file to the default printer as one job. The time limit
    // runs anew at each step that got through (a request answered, a part sent).
    std::optional<Failure> handOver(const QString &pdfFile, const QString &title,
                                    std::chrono::milliseconds noProgress);

private:
    static int keepWaiting(_http_s *http, void *self);
    static const char *password(const char *prompt, _http_s *http, const char *method,
                                const char *resource, void *self);
    bool connect(std::chrono::milliseconds limit);
    void restartClock(std::chrono::milliseconds limit);
    Failure lastFailure() const;
    void cancelUnfinishedJob();

    std::function<bool()> m_stop;
    AskPassword m_askPassword;
    _http_s *m_http = nullptr;
    QString m_printer;
    int m_job = 0;
    std::chrono::steady_clock::time_point m_since;
    std::chrono::milliseconds m_limit{0};
    bool m_ignoreStop = false;
    bool m_timedOut = false;
    bool m_declined = false;
    QByteArray m_user;
    QByteArray m_password;
};
