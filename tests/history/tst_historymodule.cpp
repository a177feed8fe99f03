// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/settingsstore.h"
#include "history/resulthistory.h"
#include "history/storemodule.h"
#include "loadedlibraries.h"
#include "scoredresult.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool sqlLibraryLoaded()
{
    return libraryLoaded("libQt6Sql.so");
}

} // namespace

// The program reaches the history only through the module it loads; the setting that
// switches it on is off until the user switches it.
class TestHistoryModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // First: once the SQL library is loaded, it stays.
    void loadsTheSqlLibraryWithTheModule()
    {
        QVERIFY(!sqlLibraryLoaded());
        {
            const ScopedResultStoreModule elsewhere(u"/nonexistent/resultstore.so"_s);
            QString reason;
            QVERIFY(!loadResultStore(&reason));
            QVERIFY(!reason.isEmpty());
        }
        QVERIFY(!sqlLibraryLoaded());

        const ScopedResultStoreModule built(QStringLiteral(RDZ_STORE_MODULE));
        QString reason;
        std::unique_ptr<ResultStore> store = loadResultStore(&reason);
        QVERIFY2(store, qPrintable(reason));
        QVERIFY(sqlLibraryLoaded());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ResultHistory history(std::move(store), folder.filePath(u"rodezizoviz/results.sqlite"_s));
        ProgramState state;
        takeTest(state, {0, 3, 6, 0, 0, 0, 0, 0, 0}, 1995);
        qint64 id = 0;
        const HistoryFault fault =
            history.keep(state.test, state.result, u"en"_s, QDateTime::currentDateTimeUtc(), &id);
        QVERIFY2(!fault, qPrintable(fault.message));
        KeptResult kept;
        QVERIFY(!history.open(id, &kept));
        QCOMPARE(kept.test.AnswerSheet, state.test.AnswerSheet);
        QCOMPARE(kept.result.DominantType, state.result.DominantType);
    }

    // The program finds the module by its path from the program's folder.
    void moduleBesideTheProgram()
    {
        QVERIFY2(resultStoreModuleFile().endsWith(u"/rodezizoviz/resultstore.so"_s),
                 qPrintable(resultStoreModuleFile()));
    }

    // Off by default; switched on and off in the settings file, where it stays.
    void offUntilSwitchedOn()
    {
        QFile::remove(settingsFileName());
        QVERIFY(!keepsResultHistory());
        QVERIFY(setKeepsResultHistory(true));
        QVERIFY(keepsResultHistory());
        QVERIFY(settingsStore().value(u"Settings/KeepHistory"_s).toString() == u"true");
        QVERIFY(setKeepsResultHistory(false));
        QVERIFY(!keepsResultHistory());
        QFile::remove(settingsFileName());
    }
};

QTEST_GUILESS_MAIN(TestHistoryModule)
#include "tst_historymodule.moc"
