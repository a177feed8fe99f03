// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// Times whole tests through the program's own windows on the offscreen platform:
// "Test Yourself Now" (which begins the test and opens the wizard), 54 answers with
// Next, the hand-over to the filled result window in the frame, then Save in the
// frame, which composes the result document, and Save there, which writes it as RTF.
// Events are processed after every step, so each window is laid out and painted as
// the user would see it. The first test is the one a user takes after start-up; the
// second follows Start Again in the same run.
//
// Prints one line per test: "<test> <total> <begin> <answers> <hand-over> <document> <save>
// <processor>" in milliseconds, the last the processor time the whole test took (which a
// busy machine changes far less than the time on the clock).
//
// With "--shots <folder>" it fixes the offer rotation and the question order instead and
// leaves a picture of every window it passes, and the saved RTF, in the folder: two
// builds can then be compared for what their windows show and write.

#include "app/program.h"
#include "app/translations.h"
#include "engine/programstate.h"
#include "engine/questionbank.h"
#include "output/resultfile.h"
#include "windows/framewindow.h"
#include "windows/resultdocumentwindow.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Under callgrind every step ends with a dump of its own, so instruction counts can be
// told apart step by step (bench/run.sh --callgrind).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "flow: %s\n", what);
    std::exit(1);
}

void settle()
{
    QCoreApplication::processEvents();
}

template <typename T> T *child(QWidget *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        fail(qPrintable(QStringLiteral("no %1").arg(name)));
    return found;
}

QWidget *topLevel(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    fail(qPrintable(QStringLiteral("no visible %1").arg(name)));
}

double processorMs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

class Stopwatch
{
public:
    Stopwatch()
    {
        CALLGRIND_DUMP_STATS_AT("before");
        m_timer.start();
    }
    // Milliseconds since the last lap, which ends the named step.
    double lap(const char *step)
    {
        const qint64 now = m_timer.nsecsElapsed();
        CALLGRIND_DUMP_STATS_AT(step);
        const double ms = (now - m_last) / 1e6;
        m_last = now;
        return ms;
    }

private:
    QElapsedTimer m_timer;
    qint64 m_last = 0;
};

// Clicks Save in the result document window once it is up and painted, then closes it.
// The folder for pictures of the windows, empty when none are taken.
QString shotsFolder;

void shoot(QWidget *window, const QString &name)
{
    if (!shotsFolder.isEmpty() &&
        !window->grab().save(QDir(shotsFolder).filePath(name + QStringLiteral(".png"))))
        fail("cannot save a picture");
}

// The same questions in the same order in every run, from position 0 on screen.
void fixQuestionOrder(Program &program, QPushButton *next, QPushButton *back)
{
    std::array<qint16, QuestionCount> &order = program.state().test.QuestionOrder;
    for (int position = 0; position < QuestionCount; ++position)
        order[position] = static_cast<qint16>(position);
    next->click();
    back->click();
    settle();
}

void saveFromDocumentWindow(const QString &shot)
{
    auto *document = qobject_cast<ResultDocumentWindow *>(QApplication::activeModalWidget());
    if (!document)
        fail("the result document window did not open");
    settle();
    shoot(document, shot);
    child<QPushButton>(document, QStringLiteral("cmdSave"))->click();
    document->close();
}

void checkSaved(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("the result was not saved");
    const QByteArray rtf = file.readAll();
    // The heading in the user's language, as far as RTF writes it as it is (up to the
    // first letter beyond ASCII).
    const QString heading = QCoreApplication::translate("ResultTexts", "Questions-Answers");
    qsizetype plain = 0;
    while (plain < heading.size() && heading.at(plain).unicode() < 0x80)
        ++plain;
    if (!rtf.startsWith("{\\rtf1") || !rtf.contains(heading.left(plain).toLatin1()))
        fail("the saved file is not the result document");
}

void checkResult(Program &program)
{
    const QList<ResultWindow::ReviewRow> &rows = program.resultWindow()->reviewRows();
    if (rows.size() != QuestionCount)
        fail("the review list does not hold every answer");
    for (const ResultWindow::ReviewRow &row : rows) {
        if (row.question.isEmpty() || row.answer.isEmpty() || !row.visible)
            fail("the review list is not filled");
    }
}

void takeTest(Program &program, int number, const QString &rtfPath)
{
    Stopwatch watch;
    const double processorAtStart = processorMs();
    std::array<double, 5> steps{};

    child<QPushButton>(program.welcomeWindow(), QStringLiteral("cmdTest"))->click();
    QWidget *wizard = topLevel(QStringLiteral("frmQuestions"));
    settle();
    steps[0] = watch.lap("begin");

    std::array<QRadioButton *, 3> options{};
    for (int index = 0; index < 3; ++index)
        options[index] = child<QRadioButton>(wizard, QStringLiteral("optAnswer_%1").arg(index));
    QPushButton *next = child<QPushButton>(wizard, QStringLiteral("cmdNext"));
    const QString prefix = QStringLiteral("%1-").arg(number);
    if (!shotsFolder.isEmpty()) {
        fixQuestionOrder(program, next, child<QPushButton>(wizard, QStringLiteral("cmdBack")));
        shoot(wizard, prefix + QStringLiteral("wizard-first"));
    }
    for (int position = 0; position < QuestionCount; ++position) {
        options[(position * 7 + number) % 3]->click();
        if (position == QuestionCount - 1)
            shoot(wizard, prefix + QStringLiteral("wizard-last"));
        next->click();
        settle();
    }
    steps[1] = watch.lap("answers");

    next->click();
    FrameWindow *frame = program.frame();
    if (!frame || !frame->isVisible())
        fail("the frame did not open");
    settle();
    steps[2] = watch.lap("hand-over");
    shoot(frame, prefix + QStringLiteral("result"));
    checkResult(program);
    watch.lap("check");

    const ScopedSaveFileChooser chooser([rtfPath](QWidget *) { return rtfPath; });
    // The window opens from a queued call, in whose loop the timer set after the click runs.
    child<QPushButton>(frame, QStringLiteral("cmdSave"))->click();
    QTimer::singleShot(0, frame, [&steps, &watch, prefix] {
        steps[3] = watch.lap("document");
        saveFromDocumentWindow(prefix + QStringLiteral("document"));
    });
    settle();
    steps[4] = watch.lap("save");
    const double processor = processorMs() - processorAtStart;
    checkSaved(rtfPath);

    double total = 0;
    for (double step : steps)
        total += step;
    std::printf("%d %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", number, total, steps[0], steps[1],
                steps[2], steps[3], steps[4], processor);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program's main() does.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    installTranslations();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--shots"))
        shotsFolder = arguments.at(2);
    const QTemporaryDir temporary;
    if (!temporary.isValid())
        fail("no temporary folder");
    const QDir folder(shotsFolder.isEmpty() ? temporary.path() : shotsFolder);

    Program program([](int) {});
    if (!program.startProgram())
        fail("another copy of the program holds the lock");
    settle();
    if (!shotsFolder.isEmpty()) {
        RandomSource fixed;
        fixed.seed(1);
        program.welcomeWindow()->rotateOffers(fixed);
        settle();
        shoot(program.welcomeWindow(), QStringLiteral("welcome"));
    }

    takeTest(program, 1, folder.filePath(QStringLiteral("1-result.rtf")));
    child<QPushButton>(program.frame(), QStringLiteral("cmdStart"))->click();
    settle();
    takeTest(program, 2, folder.filePath(QStringLiteral("2-result.rtf")));

    program.endProgram();
    return EXIT_SUCCESS;
}
