// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// The history of results with many kept: how long keeping one more result takes, and
// opening the list (the model over the file's rows and the rows a view first shows), each
// against one frame (16 ms). Also the first use of the history in a run: loading the store
// module and opening the file.
// Usage: rdz_bench_history [kept [runs]]   (default 10000 kept, 15 runs)

#include "engine/programstate.h"
#include "history/keptresultsmodel.h"
#include "history/resulthistory.h"
#include "history/storemodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// A finished test of its own for each number.
ProgramState scored(quint64 number)
{
    ProgramState state;
    beginNewTest(state, number);
    const Answer answers[] = {Answer::Yes, Answer::No, Answer::MayBe, Answer::Yes, Answer::No};
    for (int position = 0; position < QuestionCount; ++position)
        state.test.recordAnswer(position, answers[(position + number) % 5]);
    scoreAnswers(state);
    return state;
}

double milliseconds(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void report(const char *what, QList<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-58s %8.2f %8.2f\n", what, times.at(times.size() / 2), times.constLast());
}

// The list as a view shows it first: its size, the headings and a screenful of rows.
void showList(QAbstractItemModel *list)
{
    const int rows = std::min(list->rowCount(), 30);
    for (int column = 0; column < list->columnCount(); ++column)
        list->headerData(column, Qt::Horizontal);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < list->columnCount(); ++column)
            list->index(row, column).data();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int kept = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("rodezizoviz/results.sqlite"));
    const ScopedResultStoreModule module(QStringLiteral(RDZ_STORE_MODULE));

    QElapsedTimer clock;
    clock.start();
    QString reason;
    std::unique_ptr<ResultStore> store = loadResultStore(&reason);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    auto history = std::make_unique<ResultHistory>(std::move(store), file);
    history->results();
    const double firstUse = milliseconds(clock);

    clock.start();
    for (int number = 1; number <= kept; ++number) {
        const ProgramState state = scored(quint64(number));
        if (const HistoryFault fault =
                history->keep(state.test, state.result, QStringLiteral("en"))) {
            std::fprintf(stderr, "%s\n", qPrintable(fault.message));
            return 1;
        }
    }
    const double filling = milliseconds(clock);

    std::printf("%-58s %8s %8s\n", "History of results, milliseconds", "median", "worst");
    std::printf("%-58s %8.2f\n", "first use: load the store module, open a new file", firstUse);
    std::printf("%-58s %8.3f\n",
                qPrintable(QStringLiteral("keep one result, average over the first %1").arg(kept)),
                filling / kept);

    // Keeping one more, with the list open as it would be in its window.
    QList<double> keeping;
    for (int run = 0; run < runs; ++run) {
        const ProgramState state = scored(quint64(kept + run + 1));
        clock.start();
        history->keep(state.test, state.result, QStringLiteral("en"));
        showList(history->results());
        keeping << milliseconds(clock);
    }
    report(
        qPrintable(QStringLiteral("keep a result (%1 kept), the open list shown again").arg(kept)),
        keeping);

    // Opening the list on the history in use, and in a run that has not used it yet.
    QList<double> opening;
    QList<double> openingAnew;
    for (int run = 0; run < runs; ++run) {
        auto again = std::make_unique<ResultHistory>(loadResultStore(), file);
        clock.start();
        showList(again->results());
        openingAnew << milliseconds(clock);
        again.reset();

        delete history->results();
        clock.start();
        showList(history->results());
        opening << milliseconds(clock);
    }
    report(qPrintable(QStringLiteral("open the list (%1 kept), history in use").arg(kept + runs)),
           opening);
    report(
        qPrintable(QStringLiteral("open the list (%1 kept), file opened first").arg(kept + runs)),
        openingAnew);
    return 0;
}
