// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// Keeps results in the history file given, one after another for ever, and prints the
// id of each as soon as it is kept: the program the history tests kill while it writes.

#include "history/resulthistory.h"
#include "scoredresult.h"
#include "sqlite/sqlitestore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    ResultHistory history(std::make_unique<SqliteResultStore>(), QString::fromLocal8Bit(argv[1]));
    for (quint64 seed = 1;; ++seed) {
        ProgramState state;
        takeTestAnswering(state, {Answer::Yes, Answer::No, Answer::MayBe}, seed);
        qint64 id = 0;
        if (const HistoryFault fault = history.keep(state.test, state.result, QStringLiteral("en"),
                                                    QDateTime::currentDateTimeUtc(), &id)) {
            std::fprintf(stderr, "%s\n", qPrintable(fault.message));
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
}
