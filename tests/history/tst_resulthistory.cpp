// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/appidentity.h"
#include "filecontents.h"
#include "history/historyfile.h"
#include "history/keptresultsmodel.h"
#include "history/resulthistory.h"
#include "privileged.h"
#include "scoredresult.h"
#include "sqlite/sqlitestore.h"
#include "timelimits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

using Damage = std::function<bool(const QString &file)>;
Q_DECLARE_METATYPE(Damage)

namespace {

const QDateTime KeptAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);

std::unique_ptr<ResultHistory> historyIn(const QString &file)
{
    return std::make_unique<ResultHistory>(std::make_unique<SqliteResultStore>(), file);
}

// A finished test of its own for each seed.
ProgramState scored(quint64 seed)
{
    ProgramState state;
    const int keyed = int(seed % 7);
    takeTest(state, {keyed, 3, 6, 1, 0, 2, 5, 4, 6 - keyed}, seed);
    return state;
}

// The printable runs of the file and its log, as strings(1) finds them.
QString stringsOf(const QString &file)
{
    QString found;
    for (const QString &path : QStringList{file, file + u"-wal"_s}) {
        if (!QFile::exists(path))
            continue;
        QProcess strings;
        strings.start(u"strings"_s, {u"-a"_s, u"-n"_s, u"8"_s, path});
        if (!strings.waitForFinished(30000) || strings.exitCode() != 0)
            qFatal("strings(1) failed on %s", qPrintable(path));
        found += QString::fromLatin1(strings.readAllStandardOutput());
    }
    return found;
}

// A connection of the test's own to the file, beside the history's.
class DirectConnection
{
public:
    explicit DirectConnection(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test"_s);
        db.setDatabaseName(file);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=0"_s);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(file));
    }
    ~DirectConnection()
    {
        QSqlDatabase::database(u"test"_s, false).close();
        QSqlDatabase::removeDatabase(u"test"_s);
    }
    // The statement's first value, or empty when it failed.
    QVariant run(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(u"test"_s, false));
        if (!query.exec(statement)) {
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            return {};
        }
        return query.next() ? query.value(0) : QVariant(u""_s);
    }
};

bool sameKept(const KeptResult &kept, const ProgramState &state)
{
    return kept.test.QuestionOrder == state.test.QuestionOrder &&
           kept.test.AnswerSheet == state.test.AnswerSheet &&
           kept.result.TypeTally == state.result.TypeTally &&
           kept.result.DominantType == state.result.DominantType &&
           kept.result.Wing == state.result.Wing &&
           kept.result.WingDescribed == state.result.WingDescribed;
}

} // namespace

class TestResultHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keptReopenedIdentical();
    void listNewestFirst();
    void removedResultsLeaveTheFile_data();
    void removedResultsLeaveTheFile();
    void tamperedScoresListedAsDamaged();
    void corruptFileMovedAside_data();
    void corruptFileMovedAside();
    void damageFoundWhileListing();
    void fileAndFolderPrivate_data();
    void fileAndFolderPrivate();
    void nothingMadeUntilUsed();
    void busyFile();
    void unwritable_data();
    void unwritable();
    void killedDuringWrites_data();
    void killedDuringWrites();

private:
    QString m_file;
    std::unique_ptr<QTemporaryDir> m_dir;
    TinyMount m_mount;
};

void TestResultHistory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(u"data/rodezizoviz/results.sqlite"_s);
}

void TestResultHistory::cleanup()
{
    m_mount.unmount();
    m_dir.reset();
}

// Kept, then read back by a new history on the same file: the same test and scores, the
// time, language and version; a result of an empty sheet is refused.
void TestResultHistory::keptReopenedIdentical()
{
    const ProgramState first = scored(1);
    const ProgramState second = scored(2);
    qint64 firstId = 0;
    qint64 secondId = 0;
    {
        auto history = historyIn(m_file);
        QVERIFY(!history->keep(first.test, first.result, u"ja"_s, KeptAt, &firstId));
        QVERIFY(!history->keep(second.test, second.result, u"ar"_s, KeptAt.addDays(1), &secondId));
        ProgramState unanswered;
        beginNewTest(unanswered, 3);
        qint64 none = 0;
        QCOMPARE(history->keep(unanswered.test, unanswered.result, u"en"_s, KeptAt, &none).kind,
                 HistoryFault::Damaged);
        QCOMPARE(none, 0);
    }
    QVERIFY(firstId != secondId);
    auto history = historyIn(m_file);
    KeptResult kept;
    QVERIFY(!history->open(firstId, &kept));
    QVERIFY(sameKept(kept, first));
    QCOMPARE(kept.language, u"ja"_s);
    QCOMPARE(kept.keptAt, KeptAt);
    QCOMPARE(kept.programVersion, programVersion());
    QVERIFY(!history->open(secondId, &kept));
    QVERIFY(sameKept(kept, second));
    QCOMPARE(kept.language, u"ar"_s);
    QCOMPARE(history->open(secondId + 100, &kept).kind, HistoryFault::Missing);
}

// The list is the file's rows, newest first, and follows what is kept and removed.
void TestResultHistory::listNewestFirst()
{
    auto history = historyIn(m_file);
    QAbstractItemModel *list = history->results();
    QCOMPARE(list->rowCount(), 0);
    QList<qint64> ids;
    for (quint64 seed = 1; seed <= 150; ++seed) {
        const ProgramState state = scored(seed);
        qint64 id = 0;
        QVERIFY(
            !history->keep(state.test, state.result, u"en"_s, KeptAt.addSecs(qint64(seed)), &id));
        ids.prepend(id);
    }
    QCOMPARE(list->rowCount(), 150);
    for (int row : {0, 1, 63, 64, 100, 149}) {
        QCOMPARE(list->index(row, 0).data(KeptResultsModel::IdRole).toLongLong(), ids[row]);
        const ProgramState state = scored(quint64(150 - row));
        QCOMPARE(list->index(row, KeptResultsModel::TypeColumn).data().toString(),
                 state.catalogue.typeName(state.result.DominantType));
        QCOMPARE(list->index(row, KeptResultsModel::WingColumn).data().toString(), wingName(state));
        QCOMPARE(list->index(row, 0).data(KeptResultsModel::KeptAtRole).toDateTime(),
                 KeptAt.addSecs(150 - row));
    }
    QSignalSpy reset(list, &QAbstractItemModel::modelReset);
    QVERIFY(!history->remove(ids[1]));
    QCOMPARE(reset.size(), 1);
    QCOMPARE(list->rowCount(), 149);
    QCOMPARE(list->index(1, 0).data(KeptResultsModel::IdRole).toLongLong(), ids[2]);
    QVERIFY(!history->removeAll());
    QCOMPARE(list->rowCount(), 0);
}

void TestResultHistory::removedResultsLeaveTheFile_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("one of three") << false;
    QTest::newRow("all") << true;
}

// A removed result's answers and question order are no longer anywhere in the file or its
// log: what strings(1) finds there before, it does not find after.
void TestResultHistory::removedResultsLeaveTheFile()
{
    QFETCH(bool, all);
    auto history = historyIn(m_file);
    QList<KeptRow> rows;
    QList<qint64> ids;
    for (quint64 seed : {11, 12, 13}) {
        const ProgramState state = scored(seed);
        qint64 id = 0;
        QVERIFY(!history->keep(state.test, state.result, u"en"_s, KeptAt, &id));
        rows << rowForResult(state.test, state.result, u"en"_s, KeptAt);
        ids << id;
    }
    const QString before = stringsOf(m_file);
    for (const KeptRow &row : std::as_const(rows)) {
        QVERIFY(before.contains(row.answers));
        QVERIFY(before.contains(row.questionOrder));
    }
    if (all)
        QVERIFY(!history->removeAll());
    else
        QVERIFY(!history->remove(ids[1]));
    const QString after = stringsOf(m_file);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const bool removed = all || i == 1;
        QVERIFY2(after.contains(rows[i].answers) != removed, qPrintable(rows[i].answers));
        QVERIFY2(after.contains(rows[i].questionOrder) != removed,
                 qPrintable(rows[i].questionOrder));
    }
}

// A row whose kept scores are not those its answers give is listed as damaged and never
// opened as a result.
void TestResultHistory::tamperedScoresListedAsDamaged()
{
    auto history = historyIn(m_file);
    QList<qint64> ids;
    for (quint64 seed : {21, 22}) {
        const ProgramState state = scored(seed);
        qint64 id = 0;
        QVERIFY(!history->keep(state.test, state.result, u"en"_s, KeptAt, &id));
        ids << id;
    }
    {
        DirectConnection direct(m_file);
        QVERIFY(direct
                    .run(u"UPDATE results SET tallies = '6,6,6,6,6,6,6,6,6' WHERE id = %1"_s.arg(
                        ids[0]))
                    .isValid());
    }
    QAbstractItemModel *list = history->results();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->index(1, 0).data(KeptResultsModel::IdRole).toLongLong(), ids[0]);
    QCOMPARE(list->index(1, 0).data(KeptResultsModel::DamagedRole).toBool(), true);
    QCOMPARE(list->index(1, KeptResultsModel::TypeColumn).data().toString(), u"Damaged"_s);
    QCOMPARE(list->index(0, 0).data(KeptResultsModel::DamagedRole).toBool(), false);
    KeptResult kept;
    kept.language = u"untouched"_s;
    QCOMPARE(history->open(ids[0], &kept).kind, HistoryFault::Damaged);
    QCOMPARE(kept.language, u"untouched"_s);
    QVERIFY(!history->open(ids[1], &kept));
}

void TestResultHistory::corruptFileMovedAside_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("no database at all") << Damage(
        [](const QString &file) { return writeFileContents(file, QByteArray(20000, 'x')); });
    QTest::newRow("header overwritten") << Damage([](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadWrite) && f.write(QByteArray(100, '\0')) == 100;
    });
    QTest::newRow("the table's page overwritten") << Damage([](const QString &file) {
        // The second page holds the rows.
        QFile f(file);
        return f.open(QIODevice::ReadWrite) && f.seek(4096) &&
               f.write(QByteArray(4096, '\x5a')) == 4096;
    });
}

// A damaged file is moved aside whole, under a new name; a new history takes its place and
// the result is kept there; the user is told where the old one is.
void TestResultHistory::corruptFileMovedAside()
{
    QFETCH(Damage, damage);
    {
        auto history = historyIn(m_file);
        const ProgramState state = scored(31);
        QVERIFY(!history->keep(state.test, state.result, u"en"_s, KeptAt));
    }
    QVERIFY(damage(m_file));
    const QByteArray damaged = fileContents(m_file);

    auto history = historyIn(m_file);
    const ProgramState state = scored(32);
    qint64 id = 0;
    const HistoryFault fault = history->keep(state.test, state.result, u"en"_s, KeptAt, &id);
    QCOMPARE(fault.kind, HistoryFault::StartedAfresh);
    const QStringList aside =
        QDir(QFileInfo(m_file).path()).entryList({u"results.sqlite.damaged-*"_s}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QVERIFY2(fault.message.contains(aside.constFirst()), qPrintable(fault.message));
    QCOMPARE(fileContents(QFileInfo(m_file).path() + u'/' + aside.constFirst()), damaged);
    QVERIFY(id != 0);
    QCOMPARE(history->results()->rowCount(), 1);
    KeptResult kept;
    QVERIFY(!history->open(id, &kept));
    QVERIFY(sameKept(kept, state));
}

// Damage met while a view reads the list (a page of rows deep in the file): the list is
// read again from a new history, and the fault is told through the signal.
void TestResultHistory::damageFoundWhileListing()
{
    {
        auto history = historyIn(m_file);
        for (quint64 seed = 1; seed <= 300; ++seed) {
            const ProgramState state = scored(seed);
            QVERIFY(!history->keep(state.test, state.result, u"en"_s, KeptAt));
        }
    }
    const qint64 size = QFileInfo(m_file).size();
    QVERIFY(size > 8 * 4096);
    {
        // A leaf page of rows in the middle of the table.
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.seek((size / 4096 / 2) * 4096));
        QVERIFY(f.write(QByteArray(4096, '\x5a')) == 4096);
    }
    auto history = historyIn(m_file);
    QSignalSpy told(history.get(), &ResultHistory::faultMet);
    QAbstractItemModel *list = history->results();
    QSignalSpy reset(list, &QAbstractItemModel::modelReset);
    for (int row = 0; row < list->rowCount() && told.isEmpty(); row += 32)
        list->index(row, 0).data();
    QVERIFY(told.wait(TimeLimits::scaledMs(5000)));
    QCOMPARE(told.constFirst().constFirst().value<HistoryFault>().kind,
             HistoryFault::StartedAfresh);
    QVERIFY(!reset.isEmpty());
    QCOMPARE(list->rowCount(), 0);
}

void TestResultHistory::fileAndFolderPrivate_data()
{
    QTest::addColumn<bool>("openToOthers");
    QTest::newRow("nothing there yet") << false;
    QTest::newRow("folder and empty file open to others") << true;
}

// The folder and the file are the user's alone, whatever the mask; a folder and a file that
// were open to others are closed.
void TestResultHistory::fileAndFolderPrivate()
{
    QFETCH(bool, openToOthers);
    const QString folder = QFileInfo(m_file).path();
    const mode_t mask = umask(0);
    if (openToOthers) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(writeFileContents(m_file, QByteArray()));
        QVERIFY(chmod(QFile::encodeName(m_file).constData(), 0644) == 0);
    }
    auto history = historyIn(m_file);
    const ProgramState state = scored(41);
    const HistoryFault fault = history->keep(state.test, state.result, u"en"_s, KeptAt);
    umask(mask);
    QVERIFY2(!fault, qPrintable(fault.message));
    struct stat info = {};
    QVERIFY(stat(QFile::encodeName(folder).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, 0700u);
    for (const QString &file : QStringList{m_file, m_file + u"-wal"_s}) {
        QVERIFY2(stat(QFile::encodeName(file).constData(), &info) == 0, qPrintable(file));
        QCOMPARE(info.st_mode & 07777, 0600u);
    }
}

// A history that is not asked anything makes no file and no folder; neither does the
// file's name, asked of an empty environment.
void TestResultHistory::nothingMadeUntilUsed()
{
    {
        auto history = historyIn(m_file);
        QCOMPARE(history->fileName(), m_file);
    }
    QVERIFY(!QFileInfo::exists(QFileInfo(m_file).path()));
    QVERIFY(resultHistoryFile().endsWith(u"/rodezizoviz/results.sqlite"_s));
    QVERIFY(!QFileInfo::exists(resultHistoryFile()));
}

// Another program holding the file for writing: the request gives up at once with its
// message, and goes through once the file is free.
void TestResultHistory::busyFile()
{
    auto history = historyIn(m_file);
    const ProgramState state = scored(51);
    QVERIFY(!history->keep(state.test, state.result, u"en"_s, KeptAt));
    {
        DirectConnection direct(m_file);
        QVERIFY(direct.run(u"BEGIN IMMEDIATE"_s).isValid());
        QElapsedTimer clock;
        clock.start();
        const HistoryFault fault = history->keep(state.test, state.result, u"en"_s, KeptAt);
        QCOMPARE(fault.kind, HistoryFault::Busy);
        QVERIFY2(fault.message.contains(m_file), qPrintable(fault.message));
        QVERIFY2(clock.elapsed() < TimeLimits::scaledMs(1000),
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(direct.run(u"ROLLBACK"_s).isValid());
    }
    QVERIFY(!history->keep(state.test, state.result, u"en"_s, KeptAt));
    QCOMPARE(history->results()->rowCount(), 2);
}

void TestResultHistory::unwritable_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("earlierResults");
    QTest::addColumn<int>("kind");
    QTest::newRow("read-only folder, no history yet")
        << u"read-only"_s << false << int(HistoryFault::ReadOnly);
    QTest::newRow("read-only folder, a history there")
        << u"read-only"_s << true << int(HistoryFault::ReadOnly);
    QTest::newRow("full disk, a history there") << u"full"_s << true << int(HistoryFault::Full);
    QTest::newRow("full disk, no history yet") << u"full"_s << false << int(HistoryFault::Full);
}

// A history on a file system that is full or read-only (a tiny tmpfs, mounted where the case
// may mount): the request says so, the file is left as it was, and the results kept before
// are read back whole once the disk has room again.
void TestResultHistory::unwritable()
{
    QFETCH(QString, how);
    QFETCH(bool, earlierResults);
    QFETCH(int, kind);
    RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Own);

    const QString disk = m_dir->filePath(u"data"_s);
    QVERIFY2(m_mount.mountTmpfs(disk, u"256k"_s), qPrintable(m_mount.error()));
    const ProgramState earlier = scored(61);
    qint64 earlierId = 0;
    if (earlierResults) {
        auto history = historyIn(m_file);
        QVERIFY(!history->keep(earlier.test, earlier.result, u"en"_s, KeptAt, &earlierId));
    }
    const QByteArray before = fileContents(m_file);
    const QString filler = disk + u"/filler"_s;
    if (how == u"full") {
        QFile fill(filler);
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size()) {
        }
    } else {
        QVERIFY2(m_mount.makeReadOnly(), qPrintable(m_mount.error()));
    }

    auto history = historyIn(m_file);
    const ProgramState state = scored(62);
    const HistoryFault fault = history->keep(state.test, state.result, u"en"_s, KeptAt);
    QCOMPARE(int(fault.kind), kind);
    QVERIFY2(fault.message.contains(m_file), qPrintable(fault.message));
    // Asked again, the same answer: nothing was left half done.
    QCOMPARE(int(history->keep(state.test, state.result, u"en"_s, KeptAt).kind), kind);
    history.reset();

    // Read-only: the file is exactly as it was (or an empty one where none was). Full:
    // once there is room again, it is whole and holds what it held.
    if (earlierResults)
        QCOMPARE(fileContents(m_file), before);
    else
        QVERIFY(QFileInfo(m_file).size() == 0);
    if (how != u"full" || !earlierResults)
        return;
    QVERIFY(QFile::remove(filler));
    history = historyIn(m_file);
    QCOMPARE(history->results()->rowCount(), 1);
    KeptResult kept;
    QVERIFY(!history->open(earlierId, &kept));
    QVERIFY(sameKept(kept, earlier));
}

void TestResultHistory::killedDuringWrites_data()
{
    QTest::addColumn<int>("kept");
    QTest::newRow("after the first") << 1;
    QTest::newRow("after 40") << 40;
    QTest::newRow("after 400") << 400;
}

// A program killed (SIGKILL) while it keeps results, one after another: the file is whole,
// every result it said it kept is there and reads back undamaged.
void TestResultHistory::killedDuringWrites()
{
    QFETCH(int, kept);
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(RDZ_HISTORY_WRITER), {m_file});
    QVERIFY(writer.waitForStarted());
    QList<qint64> said;
    QElapsedTimer clock;
    clock.start();
    while (said.size() < kept && clock.elapsed() < TimeLimits::scaledMs(60000)) {
        if (!writer.canReadLine() && !writer.waitForReadyRead(1000))
            continue;
        while (writer.canReadLine())
            said << writer.readLine().trimmed().toLongLong();
    }
    QVERIFY2(said.size() >= kept, qPrintable(QString::number(said.size())));
    ::kill(pid_t(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished());
    while (writer.canReadLine())
        said << writer.readLine().trimmed().toLongLong();

    {
        DirectConnection direct(m_file);
        QCOMPARE(direct.run(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
    }
    auto history = historyIn(m_file);
    QAbstractItemModel *list = history->results();
    QVERIFY2(list->rowCount() >= said.size(),
             qPrintable(u"%1 rows, %2 said kept"_s.arg(list->rowCount()).arg(said.size())));
    QVERIFY(list->rowCount() <= said.size() + 1);
    for (int row = 0; row < list->rowCount(); ++row)
        QVERIFY(!list->index(row, 0).data(KeptResultsModel::DamagedRole).toBool());
    KeptResult result;
    for (const qint64 id : std::as_const(said))
        QVERIFY(!history->open(id, &result));
}

QTEST_GUILESS_MAIN(TestResultHistory)
#include "tst_resulthistory.moc"
