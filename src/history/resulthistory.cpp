// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "history/resulthistory.h"

#include "history/historyfile.h"
#include "history/keptresultsmodel.h"
#include "history/storemodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <sys/statvfs.h>

// The file is not opened here: m_open stays false until the first request gets through ensureOpen.
ResultHistory::ResultHistory(std::unique_ptr<ResultStore> store, const QString &fileName,
                             QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_fileName(fileName)
{
}

ResultHistory::~ResultHistory()
{
    // The list goes first: it reads through the store.
    delete m_model;
    // Every use of the file ends before m_store, which this object owns, is destroyed with it.
    closeStore();
}

std::unique_ptr<ResultHistory> ResultHistory::load(QString *reason)
{
    std::unique_ptr<ResultStore> store = loadResultStore(reason);
    if (!store)
        return nullptr;
    // resultHistoryFile() may give an empty name; the history is still made, and each request then
    // reports Unavailable from ensureOpen.
    return std::make_unique<ResultHistory>(std::move(store), resultHistoryFile());
}

HistoryFault ResultHistory::fault(HistoryFault::Kind kind, const QString &message) const
{
    return {kind, message};
}

namespace {

// Whether the file system that holds the file has no room left for the user: SQLite gives
// some writes that fail for want of room as mere input and output errors.
bool noRoomFor(const QString &fileName)
{
    // True only when statvfs succeeds and no blocks are left for an unprivileged user; a failing
    // statvfs gives false, so the status stays Failed.
    struct statvfs disk = {};
    return ::statvfs(QFile::encodeName(QFileInfo(fileName).absolutePath()).constData(), &disk) ==
               0 &&
           disk.f_bavail == 0;
}

} // namespace

HistoryFault ResultHistory::faultOf(const StoreStatus &status) const
{
    const QString file = QDir::toNativeSeparators(m_fileName);
    // A Failed write on a full disk is told as Full, keeping the database's detail; the recursive
    // call cannot loop, since Full never meets this test.
    if (status.kind == StoreStatus::Failed && noRoomFor(m_fileName))
        return faultOf({StoreStatus::Full, status.detail});
    switch (status.kind) {
    case StoreStatus::Done:
        return {};
    case StoreStatus::Busy:
        return fault(HistoryFault::Busy, tr("The history of your results at %1 is in use by "
                                            "another program. Try again later.")
                                             .arg(file));
    case StoreStatus::ReadOnly:
        return fault(HistoryFault::ReadOnly,
                     tr("The history of your results at %1 cannot be written: the file or its "
                        "folder is read-only.")
                         .arg(file));
    case StoreStatus::Full:
        return fault(
            HistoryFault::Full,
            tr("The disk that holds the history of your results at %1 is full.").arg(file));
    case StoreStatus::Newer:
        return fault(HistoryFault::Newer,
                     tr("The history of your results at %1 was written by a newer version of "
                        "the program and is left as it is.")
                         .arg(file));
    case StoreStatus::Missing:
        return fault(HistoryFault::Missing, tr("This result is no longer in the history."));
    // Corrupt and Failed share the general message with the store's detail; a Corrupt status is
    // normally turned into startAfresh by request or readFailed before it gets here.
    case StoreStatus::Corrupt:
    case StoreStatus::Failed:
        break;
    }
    return fault(
        HistoryFault::Failed,
        tr("The history of your results at %1 cannot be used: %2").arg(file, status.detail));
}

void ResultHistory::closeStore()
{
    m_store->close();
    // With m_open false, the next request runs ensureOpen and opens the file again.
    m_open = false;
}

HistoryFault ResultHistory::ensureOpen(bool *corrupt)
{
    *corrupt = false;
    // Once opened, the file is not checked again; a failed open leaves m_open false, so every
    // later request tries anew.
    if (m_open)
        return {};
    if (m_fileName.isEmpty())
        return fault(HistoryFault::Unavailable,
                     tr("The history of your results has no place here: neither a data folder "
                        "nor a home folder is set."));
    // prepareHistoryFile gives 0 or an errno value: EROFS and EACCES read as ReadOnly, ENOSPC and
    // EDQUOT as Full, anything else as Unavailable with the system's message.
    switch (const int error = prepareHistoryFile(m_fileName)) {
    case 0:
        break;
    case EROFS:
    case EACCES:
        return faultOf({StoreStatus::ReadOnly, qt_error_string(error)});
    case ENOSPC:
    case EDQUOT:
        return faultOf({StoreStatus::Full, qt_error_string(error)});
    default:
        return fault(HistoryFault::Unavailable,
                     tr("The history of your results at %1 cannot be used: %2")
                         .arg(QDir::toNativeSeparators(m_fileName), qt_error_string(error)));
    }
    const StoreStatus opened = m_store->open(m_fileName);
    if (!opened.ok()) {
        // The connection is closed after a failed open; only a Corrupt status sets corrupt, and
        // the caller decides whether to move the file aside.
        closeStore();
        *corrupt = opened.kind == StoreStatus::Corrupt;
        return faultOf(opened);
    }
    m_open = true;
    return {};
}

// The damaged file goes aside under a name of its own, and a new one takes its place.
HistoryFault ResultHistory::startAfresh()
{
    closeStore();
    // The store is closed first so that the file is not in use while it moves; an empty name means
    // the move failed, and errno is read at once for the message.
    const QString aside = moveHistoryFileAside(m_fileName);
    if (aside.isEmpty())
        return fault(HistoryFault::Failed,
                     tr("The history of your results at %1 is damaged and could not be moved "
                        "aside: %2")
                         .arg(QDir::toNativeSeparators(m_fileName), qt_error_string(errno)));
    bool corrupt = false;
    const HistoryFault reopened = ensureOpen(&corrupt);
    // The list is reloaded whether or not the new file opened, so it never shows rows of the file
    // that was moved aside.
    if (m_model)
        m_model->reload();
    if (reopened)
        return reopened;
    return fault(HistoryFault::StartedAfresh,
                 tr("The history of your results was damaged. It was kept as %1, and a new, "
                    "empty history was started.")
                     .arg(QDir::toNativeSeparators(aside)));
}

HistoryFault ResultHistory::request(const std::function<StoreStatus()> &work)
{
    bool corrupt = false;
    HistoryFault opened = ensureOpen(&corrupt);
    if (corrupt)
        opened = startAfresh();
    // StartedAfresh is a message for the user, not a stop: the work is still done in the new
    // history.
    if (opened && opened.kind != HistoryFault::StartedAfresh)
        return opened;
    StoreStatus status = work();
    // A corruption found by the work itself is recovered only when the history was not just
    // started afresh, so a request moves at most one file aside.
    if (status.kind == StoreStatus::Corrupt && !opened) {
        opened = startAfresh();
        if (opened.kind != HistoryFault::StartedAfresh)
            return opened;
        status = work(); // once more, in the new history
    }
    // Without a fresh start the status alone decides, and Done gives no fault; with one, Missing
    // is dropped and the StartedAfresh message stands.
    if (!opened || status.kind == StoreStatus::Missing)
        return opened ? opened : faultOf(status);
    // The damaged file is aside: the user hears that, and what else went wrong.
    if (!status.ok()) {
        const HistoryFault failed = faultOf(status);
        // The kind of the later failure is returned, with both messages for the user.
        return fault(failed.kind, opened.message + QStringLiteral("\n\n") + failed.message);
    }
    return opened;
}

HistoryFault ResultHistory::keep(const TestState &test, const TestResult &result,
                                 const QString &language, const QDateTime &keptAt, qint64 *id)
{
    const KeptRow row = rowForResult(test, result, language, keptAt);
    // Only what reads back whole is kept.
    if (!resultOfRow(row))
        return fault(HistoryFault::Damaged,
                     tr("This kept result is damaged: its scores do not match its answers."));
    qint64 kept = 0;
    const HistoryFault outcome = request([&] { return m_store->insert(row, &kept); });
    // The outcome can be StartedAfresh while the row was still kept, so the id and the list's
    // notice follow kept, not outcome.
    if (kept != 0) {
        if (id)
            *id = kept;
        if (m_model)
            m_model->resultKept();
    }
    return outcome;
}

HistoryFault ResultHistory::open(qint64 id, KeptResult *result)
{
    KeptRow row;
    bool read = false;
    const HistoryFault outcome = request([&] {
        const StoreStatus status = m_store->row(id, &row);
        // read tells whether the row came back, since the outcome alone can be StartedAfresh after
        // a successful read.
        read = status.ok();
        return status;
    });
    if (!read)
        return outcome ? outcome : faultOf({StoreStatus::Missing, {}});
    const std::optional<KeptResult> kept = resultOfRow(row);
    if (!kept)
        return fault(HistoryFault::Damaged,
                     tr("This kept result is damaged: its scores do not match its answers."));
    *result = *kept;
    return outcome;
}

HistoryFault ResultHistory::remove(qint64 id)
{
    const HistoryFault outcome = request([&] { return m_store->remove(id); });
    // The list is reloaded even when the removal failed, so it shows what the file now holds.
    changed();
    return outcome;
}

HistoryFault ResultHistory::removeAll()
{
    const HistoryFault outcome = request([&] { return m_store->removeAll(); });
    changed();
    return outcome;
}

void ResultHistory::changed()
{
    if (m_model)
        m_model->reload();
}

QAbstractItemModel *ResultHistory::results()
{
    // The list is made at the first call; the destructor deletes it, and the QPointer becomes null
    // if it is deleted elsewhere.
    if (!m_model)
        m_model = new KeptResultsModel(*this);
    return m_model;
}

bool ResultHistory::readCount(int *rows)
{
    *rows = 0;
    // While a recovery waits, reads give nothing, so a painting view neither sees rows of a
    // damaged file nor raises the fault again.
    if (m_recoveryDue)
        return false;
    bool corrupt = false;
    if (const HistoryFault opened = ensureOpen(&corrupt)) {
        // The fault from ensureOpen is told as it is; a Corrupt status is passed only so that
        // readFailed moves the file aside later.
        readFailed(corrupt ? StoreStatus{StoreStatus::Corrupt, {}} : StoreStatus{}, opened);
        return false;
    }
    const StoreStatus status = m_store->count(rows);
    if (!status.ok())
        readFailed(status);
    return status.ok();
}

bool ResultHistory::readPage(int offset, int limit, QList<KeptRow> *rows)
{
    // A page never opens the file: it relies on readCount having opened it.
    if (!m_open || m_recoveryDue)
        return false;
    const StoreStatus status = m_store->newestFirst(offset, limit, rows);
    if (!status.ok())
        readFailed(status);
    return status.ok();
}

// The list is being read (by a view, while it paints): what went wrong is seen to, and
// told, once that is over. A damaged file is moved aside then.
void ResultHistory::readFailed(const StoreStatus &status, const HistoryFault &known)
{
    if (m_recoveryDue)
        return;
    m_recoveryDue = true;
    const HistoryFault told = known ? known : faultOf(status);
    // A zero timer runs once control is back in the event loop, after the view's read has ended,
    // because startAfresh reloads the list and must not do so while the list is being read.
    QTimer::singleShot(0, this, [this, corrupt = status.kind == StoreStatus::Corrupt, told] {
        m_recoveryDue = false;
        Q_EMIT faultMet(corrupt ? startAfresh() : told);
    });
}
