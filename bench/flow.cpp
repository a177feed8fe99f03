// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// Times what a user waits for after each action, through the program's own windows on
// the offscreen platform: from the action (a button's click, as its mouse release runs
// it) to the end of the painting that shows the result, or, for an action whose result
// is not a new picture (saving, printing), to the end of its handling. Every action is
// followed by the event processing the user's event loop would do, painting included.
//
// Actions: start-up (from main() to the welcome window painted), "Test Yourself Now" (the
// first question painted), each Next, one Back, the last Next (the result painted in
// the frame), restoring the frame to its own size and maximising it again (each painted),
// Save in the frame (the document window painted), Save there (the RTF written), Print
// there (to a PDF file) and Start Again (the welcome window painted).
// Two tests run, the second after Start Again.
//
// Prints one line per action: "<test> <action> <ms on the clock> <processor ms>"; the
// start-up line has test 0. Under callgrind every action ends with a dump of its own,
// named "<test>:<action>" (bench/run.sh --callgrind).
//
// "--shots <folder>" fixes the offer rotation and the question order and leaves a
// picture of every window it passes, and the saved RTF, in the folder: two builds can
// then be compared for what their windows show and write.
//
// "--growth [MiB...]" measures instead how the document window copes with long texts:
// 1, 2, 4 and 8 MiB (or the sizes given) of text put into its document box as a long
// editing session leaves it (inserted at the end through a cursor: a paste is cut to
// RichTextBox::MaxPasteLength), in lines and on one line, then Save,
// Print, a mouse move over the text and closing the window, each timed with the peak
// memory it took above what the process held before. One line per step:
// "growth <lines|one-line> <MiB> <step> <ms> <processor ms> <peak KiB> <longest freeze ms>
// <its processor ms>" (the freeze: the longest stretch in which the window handled no event).
//
// "--print-job [MiB...]" times the print job alone, without a window, on documents of 1
// and 8 MiB (or the sizes given) of the same text, in lines and on one line, printed to
// a PDF file: once to its end, once cancelled half-way through its layout and once
// cancelled on its first page. One line per document: "print-job <lines|one-line> <MiB>
// <ms> <processor ms> <layout ms> <pages> <ms from cancel to cancelled, in the layout>
// <the same, on a page>".

#include "app/program.h"
#include "app/translations.h"
#include "engine/programstate.h"
#include "engine/questionbank.h"
#include "output/printhandover.h"
#include "output/printjob.h"
#include "output/resultfile.h"
#include "widgets/programlook.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "windows/framewindow.h"
#include "windows/resultdocumentwindow.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include "findwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

// Under callgrind every action ends with a dump of its own, so instruction counts can be
// told apart action by action (bench/run.sh --callgrind).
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

QElapsedTimer sinceMain;

double nowMs()
{
    return sinceMain.nsecsElapsed() / 1e6;
}

double processorMs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// Notes when each window last finished painting: the end of every paint event and of
// every update request (the repaint of a whole window and its hand-over to the screen).
class PaintWatch : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool painting =
            (type == QEvent::Paint || type == QEvent::UpdateRequest) && receiver->isWidgetType();
        // Only the address is kept: the window is never reached through it afterwards.
        const QWidget *window = painting ? static_cast<QWidget *>(receiver)->window() : nullptr;
        const bool handled = QApplication::notify(receiver, event);
        if (window)
            m_paintedAt.insert(window, nowMs());
        return handled;
    }

    // When the window last finished painting, in ms since main(); -1 when never.
    double paintedAt(const QWidget *window) const { return m_paintedAt.value(window, -1); }

private:
    QHash<const QWidget *, double> m_paintedAt;
};

PaintWatch *watch()
{
    return static_cast<PaintWatch *>(QCoreApplication::instance());
}

// What the event loop does between two user inputs: posted events, timers due, painting,
// and deleting what was closed for good.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

// The program's open window of type T.
template <typename T> T *window()
{
    T *found = findWindow<T>();
    if (!found)
        fail(qPrintable(
            QStringLiteral("no open %1").arg(QLatin1StringView(T::staticMetaObject.className()))));
    return found;
}

// One user action, from the moment it is taken.
class Action
{
public:
    Action() : m_clock(nowMs()), m_processor(processorMs()) { CALLGRIND_DUMP_STATS_AT("idle"); }
    // Ends the action once its events are processed: `shows` is the window whose painting
    // shows the result; without one (or when nothing was painted), the end of the handling.
    void end(int test, const char *name, const QWidget *shows = nullptr) const
    {
        const double handled = nowMs();
        const double processor = processorMs() - m_processor;
        const std::string dump = std::to_string(test) + ":" + name;
        CALLGRIND_DUMP_STATS_AT(dump.c_str());
        const double painted = shows ? watch()->paintedAt(shows) : -1;
        if (shows && painted < m_clock)
            fail(qPrintable(QStringLiteral("%1 painted nothing").arg(QLatin1String(name))));
        const double done = shows ? painted : handled;
        std::printf("%d %s %.3f %.3f\n", test, name, done - m_clock, processor);
    }
    double start() const { return m_clock; }

private:
    double m_clock;
    double m_processor;
};

// The folder for pictures of the windows, empty when none are taken.
QString shotsFolder;

void shoot(QWidget *window, const QString &name)
{
    if (!shotsFolder.isEmpty() &&
        !window->grab().save(QDir(shotsFolder).filePath(name + QStringLiteral(".png"))))
        fail("cannot save a picture");
}

// The same questions in the same order in every run, from position 0 on screen.
void fixQuestionOrder(ProgramState &state, QPushButton *next, QPushButton *back)
{
    std::array<qint16, QuestionCount> &order = state.test.QuestionOrder;
    for (int position = 0; position < QuestionCount; ++position)
        order[position] = static_cast<qint16>(position);
    next->click();
    back->click();
    settle();
}

ResultDocumentWindow *documentWindow()
{
    auto *document = qobject_cast<ResultDocumentWindow *>(QApplication::activeModalWidget());
    if (!document)
        fail("the result document window did not open");
    return document;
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

// Presses Print and runs the events until the print job has ended.
void printToTheEnd(ResultDocumentWindow *document)
{
    QEventLoop printing;
    QObject::connect(document, &ResultDocumentWindow::printEnded, &printing, &QEventLoop::quit);
    child<QPushButton>(document, QStringLiteral("cmdPrint"))->click();
    if (document->isPrinting())
        printing.exec();
    settle();
}

void checkPrinted(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-"))
        fail("the result was not printed");
    file.close();
    file.remove();
}

void checkResult()
{
    const QList<ResultWindow::ReviewRow> &rows = window<ResultWindow>()->reviewRows();
    if (rows.size() != QuestionCount)
        fail("the review list does not hold every answer");
    for (const ResultWindow::ReviewRow &row : rows) {
        if (row.question.isEmpty() || row.answer.isEmpty() || !row.visible)
            fail("the review list is not filled");
    }
}

// Clicks Save in the frame and, once the document window runs its own event loop, hands
// it to `inside`, which closes it; returns when the frame has its events processed again.
void withDocumentWindow(const std::function<void(ResultDocumentWindow *)> &inside)
{
    FrameWindow *frame = window<FrameWindow>();
    // The window opens from a queued call, in whose loop the timer set after the click runs.
    child<QPushButton>(frame, QStringLiteral("cmdSave"))->click();
    QTimer::singleShot(0, frame, [inside] {
        settle();
        inside(documentWindow());
    });
    settle();
}

// Where the benchmark's saved and printed files go.
struct Files
{
    QString rtf;
    QString pdf;
};

void takeTest(ProgramState &state, int test, const Files &files)
{
    const Action begin;
    child<QPushButton>(window<WelcomeWindow>(), QStringLiteral("cmdTest"))->click();
    settle();
    QWidget *wizard = topLevel(QStringLiteral("frmQuestions"));
    begin.end(test, "begin", wizard);

    std::array<QRadioButton *, 3> options{};
    for (int index = 0; index < 3; ++index)
        options[index] = child<QRadioButton>(wizard, QStringLiteral("optAnswer_%1").arg(index));
    QPushButton *next = child<QPushButton>(wizard, QStringLiteral("cmdNext"));
    QPushButton *back = child<QPushButton>(wizard, QStringLiteral("cmdBack"));
    const QString prefix = QStringLiteral("%1-").arg(test);
    if (!shotsFolder.isEmpty()) {
        fixQuestionOrder(state, next, back);
        shoot(wizard, prefix + QStringLiteral("wizard-first"));
    }
    for (int position = 0; position < QuestionCount; ++position) {
        options[(position * 7 + test) % 3]->click();
        settle();
        if (position == QuestionCount - 1)
            shoot(wizard, prefix + QStringLiteral("wizard-last"));
        const Action answer;
        next->click();
        settle();
        // After the last answer the screen stays as it was: that Next paints nothing.
        answer.end(test, "next", position < QuestionCount - 1 ? wizard : nullptr);
        if (position == QuestionCount / 2) {
            // Back to the question just answered, and on again with its answer kept.
            const Action backAgain;
            back->click();
            settle();
            backAgain.end(test, "back", wizard);
            next->click();
            settle();
        }
    }

    const Action handOver;
    next->click();
    settle();
    FrameWindow *frame = findWindow<FrameWindow>();
    if (!frame)
        fail("the frame did not open");
    handOver.end(test, "hand-over", frame);
    shoot(frame, prefix + QStringLiteral("result"));
    checkResult();

    // The frame restored to its own size and maximised again: each time its design and the
    // result's are placed anew.
    const Action restore;
    frame->showNormal();
    settle();
    restore.end(test, "restore", frame);
    const Action maximise;
    frame->showMaximized();
    settle();
    maximise.end(test, "maximise", frame);

    const ScopedSaveFileChooser chooser([&files](QWidget *) { return files.rtf; });
    const Action open;
    withDocumentWindow([&open, &files, test, prefix](ResultDocumentWindow *document) {
        open.end(test, "document", document);
        shoot(document, prefix + QStringLiteral("document"));

        const Action save;
        child<QPushButton>(document, QStringLiteral("cmdSave"))->click();
        settle();
        save.end(test, "save");

        document->setPdfPrintTarget(files.pdf);
        const Action print;
        printToTheEnd(document);
        print.end(test, "print");
        checkPrinted(files.pdf);
        document->close();
    });
    checkSaved(files.rtf);
}

void startAgain()
{
    const Action again;
    child<QPushButton>(window<FrameWindow>(), QStringLiteral("cmdStart"))->click();
    settle();
    again.end(1, "start-again", window<WelcomeWindow>());
}

// Peak memory: the kernel's high-water mark of the process, which can be set back to what
// it holds now.
long statusKiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The processor time of this thread alone.
double threadProcessorMs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// The longest time the window went without handling events: a timer due every 5 ms
// notes the gaps between its ticks, on the clock and in the processor time of the
// window's thread (which a busy machine changes far less). A step that never returns to
// an event loop freezes the window for the whole step; one that waits in a local event
// loop (Print, while the worker prints) only for its longest stretch without one.
class FreezeWatch
{
public:
    struct Longest
    {
        double clock = 0;
        double processor = 0;
    };

    FreezeWatch()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { note(); });
    }
    void start()
    {
        m_last = {nowMs(), threadProcessorMs()};
        m_longest = {};
        m_ticker.start(5);
    }
    // The longest gaps in ms, up to now.
    Longest stop()
    {
        note();
        m_ticker.stop();
        return m_longest;
    }

private:
    void note()
    {
        const Longest now{nowMs(), threadProcessorMs()};
        m_longest.clock = std::max(m_longest.clock, now.clock - m_last.clock);
        m_longest.processor = std::max(m_longest.processor, now.processor - m_last.processor);
        m_last = now;
    }

    QTimer m_ticker;
    Longest m_last;
    Longest m_longest;
};

// Text as a long editing session leaves it: sentences with now and then a web address,
// a line each or all on one line.
QString longText(int mebibytes, bool lines)
{
    const QString separator = lines ? QStringLiteral("\n") : QStringLiteral(" ");
    const qsizetype size = qsizetype(mebibytes) << 20;
    QString text;
    text.reserve(size + 200);
    for (int line = 0; text.size() < size; ++line) {
        text += QStringLiteral("Line %1 of the notes, which the reader typed into the result "
                               "document over a long afternoon")
                    .arg(line);
        if (line % 10 == 0)
            text += QStringLiteral(", see www.orvane.example/notes/%1").arg(line);
        text += u'.' + separator;
    }
    text.truncate(size);
    return text;
}

void growth(ProgramState &state, const QTemporaryDir &folder, const QList<int> &sizes)
{
    // A test taken, to reach the frame and its document window.
    const Files files{folder.filePath(QStringLiteral("growth.rtf")),
                      folder.filePath(QStringLiteral("growth.pdf"))};
    takeTest(state, 1, files);
    const ScopedSaveFileChooser chooser([&files](QWidget *) { return files.rtf; });
    for (const bool lines : {true, false}) {
        for (const int mebibytes : sizes) {
            const QString text = longText(mebibytes, lines);
            const char *form = lines ? "lines" : "one-line";
            struct Step
            {
                double clock = 0;
                double processor = 0;
                long rss = 0;
            } step;
            FreezeWatch freeze;
            const auto begin = [&step, &freeze] {
                resetPeak();
                step = {nowMs(), processorMs(), statusKiB("VmRSS")};
                freeze.start();
            };
            const auto end = [&step, &freeze, form, mebibytes](const char *name) {
                const FreezeWatch::Longest frozen = freeze.stop();
                std::printf("growth %s %d %s %.3f %.3f %ld %.3f %.3f\n", form, mebibytes, name,
                            nowMs() - step.clock, processorMs() - step.processor,
                            statusKiB("VmHWM") - step.rss, frozen.clock, frozen.processor);
            };
            withDocumentWindow([&](ResultDocumentWindow *document) {
                auto *box = child<RichTextBox>(document, QStringLiteral("RTB"));
                begin();
                QTextCursor cursor(box->document());
                cursor.movePosition(QTextCursor::End);
                cursor.insertText(text);
                // Laid out to its end, which Qt otherwise finishes bit by bit in idle time
                // and any later step could find itself doing.
                box->document()->documentLayout()->documentSize();
                settle();
                end("insert");

                begin();
                child<QPushButton>(document, QStringLiteral("cmdSave"))->click();
                settle();
                end("save");

                document->setPdfPrintTarget(files.pdf);
                begin();
                printToTheEnd(document);
                end("print");
                checkPrinted(files.pdf);

                // Over the inserted text, half-way down the document: the link hook looks
                // for an address under the pointer in the paragraph there.
                box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);
                settle();
                QWidget *viewport = box->viewport();
                const QPointF point(viewport->width() / 2.0, viewport->height() / 2.0);
                begin();
                QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(viewport, &move);
                settle();
                end("mouse-move");

                begin();
                document->close();
            });
            end("close");
        }
    }
}

// What one print job took, from its start: to its end, on the clock and in processor
// time; until it reported its page count (its layout done); from the cancel to its end
// (-1 when it printed).
struct JobTimes
{
    double ms = 0;
    double processor = 0;
    double laidOut = -1;
    int pages = 0;
    double cancelToEnd = -1;
};

// Runs one print job on `text` to a PDF file until it ends; the job is cancelled on its
// page `cancelOnPage` or `cancelAfterMs` after its start (neither when negative).
JobTimes runPrintJob(const QString &text, const QString &pdf, int cancelOnPage,
                     double cancelAfterMs = -1)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor(document.get()).insertText(text);
    PrintJob job(std::move(document));
    job.setPdfTarget(pdf);
    QEventLoop running;
    JobTimes times;
    double started = 0;
    double cancelledAt = -1;
    const auto cancel = [&job, &cancelledAt] {
        if (cancelledAt < 0)
            cancelledAt = nowMs();
        job.cancel();
    };
    QObject::connect(&job, &PrintJob::progress, &running, [&](int done, int pages) {
        if (pages > 0 && times.laidOut < 0) {
            times.laidOut = nowMs() - started;
            times.pages = pages;
        }
        if (done == cancelOnPage)
            cancel();
    });
    QObject::connect(&job, &PrintJob::cancelled, &running, [&] {
        times.cancelToEnd = nowMs() - cancelledAt;
        running.quit();
    });
    QObject::connect(&job, &PrintJob::printed, &running, &QEventLoop::quit);
    QObject::connect(&job, &PrintJob::failed, &running, [](const QString &message) {
        fail(qPrintable(QStringLiteral("the print job failed: %1").arg(message)));
    });
    QTimer cancelTimer;
    cancelTimer.setSingleShot(true);
    QObject::connect(&cancelTimer, &QTimer::timeout, &running, cancel);
    const double startedProcessor = processorMs();
    started = nowMs();
    job.start();
    if (cancelAfterMs >= 0)
        cancelTimer.start(int(cancelAfterMs));
    running.exec();
    times.ms = nowMs() - started;
    times.processor = processorMs() - startedProcessor;
    if (times.cancelToEnd >= 0 && QFile::exists(pdf))
        fail("a cancelled print job left its file");
    return times;
}

void printJobAlone(const QTemporaryDir &folder, const QList<int> &sizes)
{
    const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
    for (const bool lines : {true, false}) {
        for (const int mebibytes : sizes) {
            const QString text = longText(mebibytes, lines);
            const JobTimes printed = runPrintJob(text, pdf, -1);
            checkPrinted(pdf);
            const JobTimes inLayout = runPrintJob(text, pdf, -1, printed.laidOut / 2);
            const JobTimes onPage = runPrintJob(text, pdf, 1);
            std::printf("print-job %s %d %.3f %.3f %.3f %d %.3f %.3f\n",
                        lines ? "lines" : "one-line", mebibytes, printed.ms, printed.processor,
                        printed.laidOut, printed.pages, inLayout.cancelToEnd, onPage.cancelToEnd);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain.start();
    // Line by line, so that a long run shows how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program's main() does.
    prepareProgramLook();
    PaintWatch app(argc, argv);
    installTranslations();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--shots"))
        shotsFolder = arguments.at(2);
    const bool growthOnly = arguments.size() >= 2 && arguments.at(1) == QStringLiteral("--growth");
    const bool printJobOnly =
        arguments.size() >= 2 && arguments.at(1) == QStringLiteral("--print-job");
    QList<int> sizes;
    for (qsizetype index = 2; (growthOnly || printJobOnly) && index < arguments.size(); ++index)
        sizes.append(arguments.at(index).toInt());
    if (sizes.isEmpty())
        sizes = printJobOnly ? QList<int>{1, 8} : QList<int>{1, 2, 4, 8};
    const QTemporaryDir temporary;
    if (!temporary.isValid())
        fail("no temporary folder");
    if (printJobOnly) {
        printJobAlone(temporary, sizes);
        return EXIT_SUCCESS;
    }
    const QDir folder(shotsFolder.isEmpty() ? temporary.path() : shotsFolder);

    ProgramState state;
    Program program(state, [](int) {});
    if (!program.startProgram())
        fail("another copy of the program holds the lock");
    settle();
    if (growthOnly) {
        growth(state, temporary, sizes);
        program.endProgram();
        return EXIT_SUCCESS;
    }
    const double shown = watch()->paintedAt(window<WelcomeWindow>());
    CALLGRIND_DUMP_STATS_AT("0:start-up");
    if (shown < 0)
        fail("the welcome window was not painted");
    std::printf("0 start-up %.3f %.3f\n", shown, processorMs());
    if (!shotsFolder.isEmpty()) {
        RandomSource fixed;
        fixed.seed(1);
        window<WelcomeWindow>()->rotateOffers(fixed);
        settle();
        shoot(window<WelcomeWindow>(), QStringLiteral("welcome"));
    }

    // The printed files stay out of the shots: a PDF carries the time it was made.
    const QString pdf = temporary.filePath(QStringLiteral("printed.pdf"));
    takeTest(state, 1, {folder.filePath(QStringLiteral("1-result.rtf")), pdf});
    startAgain();
    takeTest(state, 2, {folder.filePath(QStringLiteral("2-result.rtf")), pdf});

    program.endProgram();
    return EXIT_SUCCESS;
}
