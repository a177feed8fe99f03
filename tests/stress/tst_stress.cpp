// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "programtest.h"
#include "selectionowner.h"
#include "stressrun.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// The suite's seed: every run of the test command takes the same actions.
constexpr quint64 SuiteSeed = 1996;

// RDZ_STRESS_SEED: a number, or "clock" for a seed drawn from the clock; the suite's
// seed when it is not set.
quint64 seedToUse()
{
    const QString given = qEnvironmentVariable("RDZ_STRESS_SEED");
    if (given == u"clock")
        return quint64(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000u;
    bool isNumber = false;
    const quint64 seed = given.toULongLong(&isNumber);
    return isNumber ? seed : SuiteSeed;
}

int actionsToTake()
{
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("RDZ_STRESS_ACTIONS", &given);
    return given && actions > 0 ? actions : 1500;
}

// The offscreen platform warns about every window feature it lacks; those say
// nothing about the program and would bury the run's own output.
QtMessageHandler previousHandler = nullptr;

void quietPlatformWarnings(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"))
        return;
    previousHandler(type, context, message);
}

} // namespace

// Thousands of random user actions on the real program (see StressRun), from a
// seed that is printed so that a failing run can be replayed:
//   RDZ_STRESS_SEED=<seed> RDZ_STRESS_ACTIONS=<count> tst_stress
// RDZ_STRESS_TRACE=<file> writes the actions taken to the file.
class TestStress : public ProgramTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        ProgramTest::initTestCase();
        previousHandler = qInstallMessageHandler(quietPlatformWarnings);
        QVERIFY2(qEnvironmentVariable("CUPS_SERVER").endsWith(u"no-spooler.sock"),
                 "run through CTest, which aims printing at a socket where no spooler answers");
    }

    void randomActions()
    {
        const quint64 seed = seedToUse();
        const int actions = actionsToTake();
        qInfo("stress run: seed %llu, %d actions (replay with RDZ_STRESS_SEED=%llu "
              "RDZ_STRESS_ACTIONS=%d)",
              seed, actions, seed, actions);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        StressRun run(seed, actions, folder.path());
        const QString failure = run.exec();
        qInfo("stress run, seed %llu: %s", seed, qPrintable(run.summary()));
        // Every action taken, one a line, to compare two runs of one seed.
        if (const QString traceFile = qEnvironmentVariable("RDZ_STRESS_TRACE");
            !traceFile.isEmpty()) {
            QFile file(traceFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write(run.trace().join(u'\n').toUtf8() + '\n');
        }
        QVERIFY2(failure.isEmpty(), qPrintable(u"seed %1: "_s.arg(seed) + failure));
        QCOMPARE(run.trace().size() >= actions, true);
        // The run went deep: through whole tests to the result, its document and back.
        if (actions >= 1000) {
            for (const char *what : {"results shown", "document window actions", "files saved",
                                     "prints refused", "click cmdStart in frmMDI"})
                QVERIFY2(run.count(QString::fromLatin1(what)) > 0, what);
        }
        // The rarer actions: in the suite's own run, and in any long one.
        if ((seed == SuiteSeed && actions >= 1500) || actions >= 5000) {
            for (const char *what :
                 {"pastes from an emptied clipboard", "pastes of data with no formats",
                  "real save dialogs", "requests behind the save dialog",
                  "prints to a stopped spooler"})
                QVERIFY2(run.count(QString::fromLatin1(what)) > 0, what);
        }
        if (seed == SuiteSeed && QGuiApplication::platformName() == u"xcb")
            QVERIFY2(run.count(u"pastes from an owner that never answers"_s) > 0,
                     "a paste from a clipboard owner that never answers");
    }

    // The same seed gives the same actions; another seed gives others.
    void seedReplaysTheRun()
    {
        QStringList traces[3];
        const quint64 seeds[3] = {4242, 4242, 4243};
        for (int index = 0; index < 3; ++index) {
            QTemporaryDir folder;
            StressRun run(seeds[index], 600, folder.path());
            const QString failure = run.exec();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            traces[index] = run.trace();
        }
        // Question orders included: the program draws them from the run's seed.
        QVERIFY(!traces[0].filter(u"question order"_s).isEmpty());
        QCOMPARE(traces[1], traces[0]);
        QVERIFY(traces[2] != traces[0]);
    }
};

// On X11 the run pastes from another program that never answers: a copy of this one.
RDZ_QTEST_MAIN_WITH_SELECTION_OWNER(TestStress)
#include "tst_stress.moc"
