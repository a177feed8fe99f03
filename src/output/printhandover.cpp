// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/printhandover.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <cups/cups.h>

#include <cerrno>

namespace {

// How often a wait for the print system looks whether it should go on.
constexpr double LookAgainSeconds = 0.1;
// How long removing an unfinished job from the queue may take.
constexpr std::chrono::seconds CancelLimit{2};
// A part of the file sent at a time.
constexpr qint64 PartSize = 64 * 1024;

// The CUPS functions the hand-over calls.
#define RDZ_CUPS_FUNCTIONS(F)                                                                      \
    F(cupsCancelJob2)                                                                              \
    F(cupsDoRequest)                                                                               \
    F(cupsEncryption)                                                                              \
    F(cupsFinishDocument)                                                                          \
    F(cupsFreeDests)                                                                               \
    F(cupsGetDefault2)                                                                             \
    F(cupsGetDests2)                                                                               \
    F(cupsLastError)                                                                               \
    F(cupsLastErrorString)                                                                         \
    F(cupsServer)                                                                                  \
    F(cupsSetPasswordCB2)                                                                          \
    F(cupsSetUser)                                                                                 \
    F(cupsStartDocument)                                                                           \
    F(cupsUser)                                                                                    \
    F(cupsWriteRequestData)                                                                        \
    F(httpAssembleURIf)                                                                            \
    F(httpClose)                                                                                   \
    F(httpConnect2)                                                                                \
    F(httpError)                                                                                   \
    F(httpGetHostname)                                                                             \
    F(httpSetTimeout)                                                                              \
    F(ippAddString)                                                                                \
    F(ippDelete)                                                                                   \
    F(ippFindAttribute)                                                                            \
    F(ippGetInteger)                                                                               \
    F(ippNewRequest)                                                                               \
    F(ippPort)

// The print system's client library, loaded at the first print: linked to the program,
// it and the libraries it brings (TLS, Kerberos, Avahi) cost every start-up 11 M of its
// 122 M instructions, in the loader.
struct CupsClient
{
// Each listed function gets a pointer member of exactly its type as declared in cups.h, null until
// resolved, so every call through it is checked against the header's signature when compiling.
#define RDZ_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    RDZ_CUPS_FUNCTIONS(RDZ_CUPS_POINTER)
#undef RDZ_CUPS_POINTER
};

// The client, or nothing when the library or one of its functions is missing.
const CupsClient *cupsClient()
{
    // The lambda runs once, on the first call, under the language's thread-safe initialisation of
    // local statics; later calls get the same result, a null one included, without loading the
    // library again.
    static const CupsClient *const loaded = []() -> const CupsClient * {
        // Asks for the library named "cups" with major version 2; being static, it stays loaded
        // for as long as the resolved pointers may be called.
        static QLibrary library(QStringLiteral("cups"), 2);
        static CupsClient client;
        // Every name is resolved even after one is missing, and complete stays true only when all
        // are found, so a client with some null pointers is never handed out.
        bool complete = true;
#define RDZ_CUPS_RESOLVE(name)                                                                     \
    client.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                     \
    complete = complete && client.name;
        RDZ_CUPS_FUNCTIONS(RDZ_CUPS_RESOLVE)
#undef RDZ_CUPS_RESOLVE
        return complete ? &client : nullptr;
    }();
    return loaded;
}

#undef RDZ_CUPS_FUNCTIONS

// Only asked for once the hand-over found the client.
const CupsClient &cups()
{
    // No check here: callers must already have seen cupsClient() return non-null, as the
    // constructor, the destructor and findDefaultPrinter do before going on.
    return *cupsClient();
}

} // namespace

QString printFailureMessage(PrintFailure failure, const QString &printer, const QString &reason)
{
    // Each failure maps to a fixed translated text; printer and reason are used only by the cases
    // that name them.
    switch (failure) {
    case PrintFailure::NotRunning:
        return QCoreApplication::translate(
            "PrintJob", "Your result was not printed: the print system of this computer is "
                        "not running. Start it, or ask whoever looks after this computer.");
    case PrintFailure::NoAnswer:
        return QCoreApplication::translate(
            "PrintJob", "Your result was not printed: the print system does not answer. Try "
                        "again later, or ask whoever looks after the printer.");
    case PrintFailure::NoPrinter:
        return QCoreApplication::translate(
            "PrintJob", "Your result was not printed: there is no printer set up on this "
                        "computer.");
    case PrintFailure::NoDefaultPrinter:
        return QCoreApplication::translate(
            "PrintJob", "Your result was not printed: no printer is chosen as the default "
                        "one. Choose one in the printer settings of this computer.");
    // A reason that is empty or only CUPS's success text says nothing about the failure, so the
    // generic text stands in. Example: "  Success " trims to "Success" and gets the generic
    // message; any other text follows the printer's name after a blank line.
    case PrintFailure::Refused: {
        const QString said = reason.trimmed();
        if (said.isEmpty() || said.compare(u"Success", Qt::CaseInsensitive) == 0 ||
            said.compare(u"successful-ok", Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate(
                       "PrintJob",
                       "Your result was not printed on %1: the print system did not "
                       "take the job. Try again, or ask whoever looks after the printer.")
                .arg(printer);
        return QCoreApplication::translate("PrintJob", "Your result was not printed on %1.\n\n%2")
            .arg(printer, said);
    }
    case PrintFailure::PasswordDeclined:
        return QCoreApplication::translate(
                   "PrintJob",
                   "Your result was not printed on %1: the printer asked for a password.")
            .arg(printer);
    case PrintFailure::NotWritten:
        return QCoreApplication::translate(
                   "PrintJob",
                   "Your result was not printed: the file to print could not be written "
                   "(%1).")
            .arg(reason);
    }
    // Reached only for a value outside the enumeration, which gets an empty message.
    return {};
}

// This object is the callback's data, so it must stay alive until the destructor replaces the
// callback.
CupsHandOver::CupsHandOver(std::function<bool()> stop, AskPassword askPassword)
    : m_stop(std::move(stop)), m_askPassword(std::move(askPassword))
{
    // CUPS keeps the callback per thread; without it, it would ask on the terminal.
    if (cupsClient())
        cups().cupsSetPasswordCB2(&CupsHandOver::password, this);
}

CupsHandOver::~CupsHandOver()
{
    // Without the library nothing was registered or connected, so there is nothing to undo.
    if (!cupsClient())
        return;
    // Cancelling may close m_http and open a new connection, so the close comes after it and
    // closes whichever connection is current.
    cancelUnfinishedJob();
    if (m_http)
        cups().httpClose(m_http);
    // Never CUPS's own callback (the terminal) for whatever this thread asks later.
    cups().cupsSetPasswordCB2([](const char *, http_t *, const char *, const char *,
                                 void *) -> const char * { return nullptr; },
                              nullptr);
}

// m_limit and m_since form the deadline keepWaiting checks; each step restarts it, so a limit
// bounds the time without progress, not the whole job.
void CupsHandOver::restartClock(std::chrono::milliseconds limit)
{
    m_limit = limit;
    m_since = std::chrono::steady_clock::now();
}

// Called by CUPS every LookAgainSeconds while it waits on the connection: 0 abandons the wait, 1
// goes on. Example: limit 5000 ms, clock started at t; at t + 5.03 s m_timedOut is set and the
// wait ends.
int CupsHandOver::keepWaiting(http_t *, void *self)
{
    auto *handOver = static_cast<CupsHandOver *>(self);
    // A stop abandons the wait without setting m_timedOut, so lastFailure does not report it as
    // NoAnswer; while cancelling, stops are ignored so the cancel request itself goes through.
    if (!handOver->m_ignoreStop && handOver->m_stop())
        return 0;
    if (std::chrono::steady_clock::now() - handOver->m_since >= handOver->m_limit) {
        handOver->m_timedOut = true;
        return 0;
    }
    return 1;
}

const char *CupsHandOver::password(const char *, http_t *http, const char *, const char *,
                                   void *self)
{
    auto *handOver = static_cast<CupsHandOver *>(self);
    // Once declined, the user is not asked again in this hand-over; during cancellation or after a
    // stop no question is shown at all.
    if (handOver->m_declined || handOver->m_ignoreStop || handOver->m_stop())
        return nullptr;
    // Zero-filled, so the host text is terminated even if the call writes nothing.
    char host[256] = {};
    cups().httpGetHostname(http, host, sizeof host);
    QByteArray user = cups().cupsUser();
    if (!handOver->m_askPassword(QString::fromUtf8(host), user, handOver->m_password)) {
        handOver->m_declined = true;
        return nullptr;
    }
    // Kept in a member so the pointer handed to cupsSetUser stays valid after this call returns;
    // the returned password likewise points into m_password.
    handOver->m_user = user;
    cups().cupsSetUser(handOver->m_user.constData());
    // The time the user took is not the print system's.
    handOver->restartClock(handOver->m_limit);
    return handOver->m_password.constData();
}

// An open connection is reused and the limit applies only to making a new one. The call blocks,
// with the limit in milliseconds as its connect timeout.
bool CupsHandOver::connect(std::chrono::milliseconds limit)
{
    if (m_http)
        return true;
    restartClock(limit);
    m_http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                 cups().cupsEncryption(), 1, int(limit.count()), nullptr);
    if (!m_http) {
        // ETIMEDOUT tells a print system that did not answer (NoAnswer) from one that refused or
        // is absent (NotRunning).
        m_timedOut = errno == ETIMEDOUT;
        return false;
    }
    // From here on every wait on this connection passes through keepWaiting.
    cups().httpSetTimeout(m_http, LookAgainSeconds, &CupsHandOver::keepWaiting, this);
    return true;
}

// Checked in order: a timeout, then a declined password, then a broken connection; anything else
// is a refusal with CUPS's own text.
CupsHandOver::Failure CupsHandOver::lastFailure() const
{
    if (m_timedOut)
        return {PrintFailure::NoAnswer, {}};
    if (m_declined)
        return {PrintFailure::PasswordDeclined, {}};
    // The connection broke (the print system ended meanwhile): CUPS's status then
    // holds an errno text, which says nothing useful to the user.
    if (cups().cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
        (m_http && cups().httpError(m_http) != 0))
        return {PrintFailure::NotRunning, {}};
    return {PrintFailure::Refused, QString::fromUtf8(cups().cupsLastErrorString())};
}

// Returns no failure, with m_printer set, when a default printer exists.
std::optional<CupsHandOver::Failure>
CupsHandOver::findDefaultPrinter(std::chrono::milliseconds limit)
{
    // Without its client library, the print system cannot be there either.
    if (!cupsClient() || !connect(limit))
        return Failure{m_timedOut ? PrintFailure::NoAnswer : PrintFailure::NotRunning, {}};
    restartClock(limit);
    // A null name means either no default or a failed request; the checks below tell the two
    // apart.
    if (const char *name = cups().cupsGetDefault2(m_http)) {
        m_printer = QString::fromUtf8(name);
        return std::nullopt;
    }
    if (m_timedOut || m_stop() || cups().cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
        cups().httpError(m_http) != 0)
        return lastFailure();
    // The destinations are fetched only to count them and freed at once. Example: 3 printers and
    // no default give NoDefaultPrinter; 0 give NoPrinter.
    cups_dest_t *dests = nullptr;
    const int count = cups().cupsGetDests2(m_http, &dests);
    cups().cupsFreeDests(count, dests);
    if (m_timedOut || m_stop())
        return lastFailure();
    return Failure{count > 0 ? PrintFailure::NoDefaultPrinter : PrintFailure::NoPrinter, {}};
}

// Sends to m_printer, which findDefaultPrinter sets. Steps: create the job, start the document,
// send it in parts, finish. m_job is non-zero from creation until the finish succeeds, so an early
// return leaves the job for the destructor to cancel.
std::optional<CupsHandOver::Failure> CupsHandOver::handOver(const QString &pdfFile,
                                                            const QString &title,
                                                            std::chrono::milliseconds noProgress)
{
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{PrintFailure::NotWritten, file.errorString()};
    if (!connect(noProgress))
        return Failure{m_timedOut ? PrintFailure::NoAnswer : PrintFailure::NotRunning, {}};
    // The byte arrays live until the end of the call, so the pointers passed to CUPS stay valid
    // throughout.
    const QByteArray printer = m_printer.toUtf8();
    const QByteArray name = title.toUtf8();
    restartClock(noProgress);
    // The request made here rather than by cupsCreateJob, which looks the printer up
    // again on a connection of its own, without this one's time limit.
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                            cups().ippPort(), "/printers/%s", printer.constData());
    ipp_t *request = cups().ippNewRequest(IPP_OP_CREATE_JOB);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                        name.constData());
    const QByteArray resource = "/printers/" + printer;
    ipp_t *response = cups().cupsDoRequest(m_http, request, resource.constData());
    if (ipp_attribute_t *id = cups().ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
        m_job = cups().ippGetInteger(id, 0);
    cups().ippDelete(response);
    // Status codes above IPP_STATUS_OK_EVENTS_COMPLETE are errors; the successful variants pass.
    if (m_job == 0 || cups().cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return lastFailure();
    restartClock(noProgress);
    // The final argument marks the file as the job's last document; HTTP_STATUS_CONTINUE means the
    // server is ready for the data.
    if (cups().cupsStartDocument(m_http, printer.constData(), m_job, name.constData(),
                                 CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return lastFailure();
    QByteArray part;
    // At most PartSize (65536) bytes a time: a 150 KiB file goes as 64, 64 and 22 KiB, each part
    // after a stop check and with a fresh clock.
    while (!(part = file.read(PartSize)).isEmpty()) {
        if (m_stop())
            return lastFailure();
        restartClock(noProgress);
        if (cups().cupsWriteRequestData(m_http, part.constData(), size_t(part.size())) !=
            HTTP_STATUS_CONTINUE)
            return lastFailure();
    }
    restartClock(noProgress);
    if (cups().cupsFinishDocument(m_http, printer.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return lastFailure();
    // Clearing m_job marks the job complete, so the destructor leaves it in the queue.
    m_job = 0;
    return std::nullopt;
}

// A job that was created and not completed would wait in the queue for the rest of
// its document: it goes, on a connection of its own (the first may be broken mid-request).
void CupsHandOver::cancelUnfinishedJob()
{
    if (m_job == 0)
        return;
    // Cleared first, so the cancel is tried only once.
    const int job = std::exchange(m_job, 0);
    if (m_http) {
        cups().httpClose(m_http);
        m_http = nullptr;
    }
    // Stops are ignored from here on and the old timeout forgotten, so the new CancelLimit clock
    // is judged on its own.
    m_ignoreStop = true;
    m_timedOut = false;
    // If no connection comes within CancelLimit, the job stays queued and nothing is reported.
    if (connect(CancelLimit))
        cups().cupsCancelJob2(m_http, m_printer.toUtf8().constData(), job, 0);
}
