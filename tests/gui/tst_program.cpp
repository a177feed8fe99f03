// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "engine/programstate.h"
#include "engine/resulttexts.h"
#include "engine/settingsstore.h"
#include "reporttext.h"
#include "widgets/messagebox.h"
#include "widgets/richtextbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include "accessibilitycheck.h"
#include "boxtext.h"
#include "findwindow.h"
#include "loadedlibraries.h"
#include "modalcloser.h"
#include "pagekeys.h"
#include "passes.h"
#include "programtest.h"
#include "replayableseeds.h"
#include "urlcatcher.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <QTimer>
#include <memory>

#include <functional>

namespace {

// Collects the report's text as the result window's box should show it.
using AnswerSheet = std::array<Answer, QuestionCount>;

constexpr Answer Yes = Answer::Yes;
constexpr Answer No = Answer::No;
constexpr Answer MayBe = Answer::MayBe;

// Delivers pending deleteLater() requests at once, so a window that closed with delete-on-close is
// really gone and a QPointer to it reads null before the next check.
void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks up a named descendant of type T and warns when the window is null or has no such child; it
// then returns null, so callers that use the result unchecked need the name to exist.
template <typename T = QWidget> T *childOf(QWidget *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qWarning("no %s in the window", qPrintable(name));
    return found;
}

} // namespace

class TestProgram : public ProgramTest
{
    Q_OBJECT

private:
    // What the application hands the program: a fresh state for each run.
    std::unique_ptr<ProgramState> m_state;
    // Created with new in init and in startRunsTheUpdateReminder, and deleted in cleanup; the test
    // owns it through this raw pointer.
    Program *m_program = nullptr;
    // Every status the program passed to its quit callback, in order; empty means the program has
    // not asked to quit.
    QList<int> m_quits;
    // How often Program::ended has been emitted since init.
    int m_ends = 0;

    ProgramState &state() { return *m_state; }
    // Null when no wizard is open, which the checks after a hand-over or close rely on.
    static QuestionWizard *wizard() { return findWindow<QuestionWizard>(); }

    // False when there is no such button.
    [[nodiscard]] static bool click(QWidget *window, const QString &name)
    {
        auto *button = childOf<QAbstractButton>(window, name);
        if (!button)
            return false;
        // A real mouse click, so the button reacts only if it is enabled and visible.
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    // False when no widget has the focus.
    [[nodiscard]] static bool pressKey(Qt::Key key)
    {
        // Keys go to whatever has the focus, so the keyboard test depends on each window's focus
        // order.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return false;
        QTest::keyClick(target, key);
        return true;
    }
    static QString counter(QWidget *wizard)
    {
        // The question counter's text, e.g. "Question No. 1 of 54"; the label is used unchecked.
        return childOf<QLabel>(wizard, QStringLiteral("lblQNo"))->text();
    }
    [[nodiscard]] static bool choose(QWidget *wizard, Answer answer)
    {
        // The option buttons are named optAnswer_0 to optAnswer_2 for Yes, No and May Be; any
        // other answer, Answer::None included, picks option 2.
        const int index = answer == Yes ? 0 : answer == No ? 1 : 2;
        return click(wizard, QStringLiteral("optAnswer_%1").arg(index));
    }
    static Answer shownAnswer(QWidget *wizard)
    {
        // Same order as in choose; the first checked option wins, and Answer::None means none is
        // checked.
        const Answer options[] = {Yes, No, MayBe};
        for (int index = 0; index < 3; ++index) {
            auto *option = childOf<QRadioButton>(wizard, QStringLiteral("optAnswer_%1").arg(index));
            if (option->isChecked())
                return options[index];
        }
        return Answer::None;
    }

    // "Test Yourself Now" in the welcome window: the window goes, the wizard comes.
    [[nodiscard]] bool startTest()
    {
        // The checks sit in a lambda because QVERIFY and QCOMPARE end the function they fail in
        // with a plain return, which a function returning bool could not take.
        return passes([this] {
            // A QPointer, so that it reads null once the welcome window has been deleted.
            QPointer<WelcomeWindow> welcome = findWindow<WelcomeWindow>();
            QVERIFY(welcome && welcome->isVisible());
            QVERIFY(click(welcome, QStringLiteral("cmdTest")));
            processDeletes();
            QVERIFY2(!welcome, "the welcome window unloads");
            QVERIFY(wizard());
            QVERIFY(m_quits.isEmpty());
            QCOMPARE(counter(wizard()), QStringLiteral("Question No. 1 of 54"));
            // A fresh test must start on an answer sheet with nothing answered, even after a
            // previous test filled it.
            for (Answer answer : state().test.AnswerSheet)
                QVERIFY2(answer == Answer::None, "a new test starts on an empty answer sheet");
        });
    }

    // Answers every question with want(position), going back on the way to change
    // answers, and gives what the answer sheet must then hold.
    [[nodiscard]] bool answerAll(const std::function<Answer(int)> &want, AnswerSheet &expected)
    {
        return passes([&] {
            QuestionWizard *window = wizard();
            QVERIFY(window);
            for (int position = 0; position < QuestionCount; ++position) {
                QVERIFY(choose(window, want(position)));
                QVERIFY(click(window, QStringLiteral("cmdNext")));
                // Recorded only after Next, since Next is what stores the choice at this position.
                expected[position] = want(position);
                if (position == 10) {
                    // Back twice to position 9, change its answer; Next records the change
                    // at 9 and, with the selection left as it is, at 10 too.
                    QVERIFY(click(window, QStringLiteral("cmdBack")));
                    QVERIFY(click(window, QStringLiteral("cmdBack")));
                    QCOMPARE(counter(window), QStringLiteral("Question No. 10 of 54"));
                    QCOMPARE(shownAnswer(window), expected[9]);
                    // Yes becomes May Be and anything else becomes Yes, so the new answer always
                    // differs from the one shown.
                    const Answer changed = expected[9] == Yes ? MayBe : Yes;
                    QVERIFY(choose(window, changed));
                    QVERIFY(click(window, QStringLiteral("cmdNext")));
                    // The second Next lands on question 12, position 11, which is where the loop's
                    // next pass expects the wizard to be.
                    QVERIFY(click(window, QStringLiteral("cmdNext")));
                    expected[9] = changed;
                    expected[10] = changed;
                }
            }
            // After the last answer: Back to it, change it, and confirm again.
            QVERIFY(click(window, QStringLiteral("cmdBack")));
            QCOMPARE(counter(window), QStringLiteral("Question No. 54 of 54"));
            QCOMPARE(shownAnswer(window), expected[53]);
            // No becomes May Be, anything else becomes No.
            expected[53] = expected[53] == No ? MayBe : No;
            QVERIFY(choose(window, expected[53]));
            QVERIFY(click(window, QStringLiteral("cmdNext")));
        });
    }

    // The hand-over happened and the frame shows what scoring makes of the answers.
    [[nodiscard]] bool checkResult(const AnswerSheet &answers)
    {
        return passes([&] {
            // The hand-over deletes the wizard later, so pending deletes are flushed before
            // checking that it is gone.
            processDeletes();
            QVERIFY2(!wizard(), "the wizard closes after the hand-over");
            QVERIFY(m_quits.isEmpty());
            FrameWindow *frame = findWindow<FrameWindow>();
            QVERIFY(frame && frame->isVisible());
            QCOMPARE(visibleTopLevelWindows(), QStringList{QStringLiteral("frmMDI")});
            ResultWindow *result = findWindow<ResultWindow>();
            QVERIFY(result->isVisible());
            // The result window sits in the frame's top-left corner.
            QCOMPARE(result->pos(), QPoint(0, 0));

            QCOMPARE(state().test.AnswerSheet, answers);
            // Scores a separate state so that the expected captions and report do not come from
            // the window under test; the order is copied because answers are stored by position
            // and QuestionOrder maps each position to a bank question.
            ProgramState scored;
            scored.test.QuestionOrder = state().test.QuestionOrder;
            scored.test.AnswerSheet = answers;
            scoreAnswers(scored);
            const ResultCaptionTexts captions = resultCaptions(scored);
            QCOMPARE(childOf<QLabel>(result, QStringLiteral("lblPersonality"))->text(),
                     captions.personality);
            QCOMPARE(childOf<QLabel>(result, QStringLiteral("lblPersonalityDesc"))->text(),
                     captions.personalityDescription);
            QCOMPARE(childOf<QLabel>(result, QStringLiteral("lblWing"))->text(), captions.wing);
            QCOMPARE(result->personalityDescription(), captions.personalityDescription);
            const QString report = reportText(scored);
            // The box's plain text with CRLF line breaks must match the report text exactly.
            QCOMPARE(plainTextCrlf(*result->reportBox()), report);
            QVERIFY(report.contains(scored.catalogue.typeName(scored.result.DominantType)));
        });
    }

private Q_SLOTS:
    void init()
    {
        // Each test starts from a new state, a new program and no recorded quits or ends.
        m_quits.clear();
        m_ends = 0;
        m_state = std::make_unique<ProgramState>();
        m_program = new Program(
            *m_state, [this](int status) { m_quits.append(status); }, replayableSeeds(1995));
        connect(m_program, &Program::ended, this, [this] { ++m_ends; });
        QVERIFY(m_program->startProgram());
        // Waiting for the welcome window to become active makes the focus checks in the keyboard
        // test hold.
        QVERIFY(QTest::qWaitForWindowActive(findWindow<WelcomeWindow>()));
    }

    void cleanup()
    {
        // A wizard a test leaves open is deleted here, before the program, with delete-on-close
        // switched off.
        if (QuestionWizard *open = wizard()) {
            open->setAttribute(Qt::WA_DeleteOnClose, false);
            delete open;
        }
        delete m_program;
        m_program = nullptr;
        // Flushes windows that deleting the program queued for deletion, so none carries over into
        // the next test.
        processDeletes();
        ProgramTest::cleanup();
    }

    void twoFullTestsWithStartAgain()
    {
        QVERIFY(startTest());
        // Kept to prove that the second test gets a different order.
        const auto firstOrder = state().test.QuestionOrder;
        // By bank question: the keyed answer for most, the opposite for every third,
        // "May Be" for every fifth.
        AnswerSheet first;
        QVERIFY(answerAll(
            [this](int position) {
                const int bank = state().test.QuestionOrder[position];
                // Checked first, so a bank number divisible by both 5 and 3, such as 15, gets May
                // Be; bank 9 gets the opposite of its keyed answer, bank 7 the keyed one.
                if (bank % 5 == 0)
                    return MayBe;
                const Answer keyed = QuestionBank::keyedAnswer(bank);
                return bank % 3 == 0 ? (keyed == Yes ? No : Yes) : keyed;
            },
            first));
        QCOMPARE(counter(wizard()), QStringLiteral("Question No. 54 of 54"));
        // The counter still shows 54 of 54 after answerAll; this Next makes the hand-over.
        QVERIFY(click(wizard(), QStringLiteral("cmdNext")));
        QVERIFY(checkResult(first));

        // QPointers, so the check after Start Again can see both windows deleted.
        QPointer<FrameWindow> firstFrame = findWindow<FrameWindow>();
        QPointer<ResultWindow> firstResult = findWindow<ResultWindow>();
        QVERIFY(click(firstFrame, QStringLiteral("cmdStart")));
        processDeletes();
        QVERIFY2(!firstFrame && !firstResult, "Start Again closes the frame and its result");
        QVERIFY(m_quits.isEmpty());
        WelcomeWindow *welcome = findWindow<WelcomeWindow>();
        QVERIFY(welcome && welcome->isVisible());
        QCOMPARE(visibleTopLevelWindows(), QStringList{QStringLiteral("frmMain")});
        auto *band = childOf(welcome, QStringLiteral("Frame5"));
        auto *cobrand = childOf(welcome, QStringLiteral("lblCobrand"));
        // childAt at the label's centre returns the topmost child there, so this shows the
        // co-brand offer is in front of the band.
        QCOMPARE(band->childAt(cobrand->geometry().center()), cobrand);
        // Start Again keeps the answers until a new test begins; startTest then checks they were
        // cleared.
        QCOMPARE(state().test.AnswerSheet, first);

        QVERIFY(startTest());
        QVERIFY2(state().test.QuestionOrder != firstOrder, "a new test has a new order");
        // The second test by position, ending through File > Next.
        AnswerSheet second;
        QVERIFY(answerAll(
            [](int position) { return position % 7 == 0   ? MayBe
                                      : position % 2 == 0 ? No
                                                          : Yes; },
            second));
        // The hand-over through the menu action instead of the Next button.
        childOf<QAction>(wizard(), QStringLiteral("mnuNext"))->trigger();
        QVERIFY(checkResult(second));
        // The second result comes in a new frame, not the one Start Again closed.
        QVERIFY(findWindow<FrameWindow>() && findWindow<FrameWindow>() != firstFrame.data());
        // Start Again and the hand-overs never emit ended.
        QCOMPARE(m_ends, 0);
    }

    // With the history off, as it is until the user switches it on, a whole test to its
    // result loads no SQL library and makes no history file, nor its folder.
    void historyOffKeepsNothing()
    {
        QVERIFY(!keepsResultHistory());
        QVERIFY(startTest());
        for (int position = 0; position < QuestionCount; ++position) {
            // Every third position May Be, the rest Yes, with no back steps.
            QVERIFY(choose(wizard(), position % 3 == 0 ? MayBe : Yes));
            QVERIFY(click(wizard(), QStringLiteral("cmdNext")));
        }
        // The extra Next after question 54 makes the hand-over.
        QVERIFY(click(wizard(), QStringLiteral("cmdNext")));
        processDeletes();
        QVERIFY(findWindow<FrameWindow>());
        // Checks whether the process has the named shared library loaded.
        QVERIFY(!libraryLoaded("libQt6Sql.so"));
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(!data.isEmpty());
        // The history folder must not exist under the writable data location; the path is printed
        // if it does.
        QVERIFY2(!QFileInfo::exists(data + QStringLiteral("/rodezizoviz")), qPrintable(data));
    }

    void wholeTestFromTheKeyboardAlone()
    {
        WelcomeWindow *welcome = findWindow<WelcomeWindow>();
        // The welcome window opens with the focus on cmdTest, so Space presses it.
        QCOMPARE(QApplication::focusWidget(), childOf(welcome, QStringLiteral("cmdTest")));
        QVERIFY(pressKey(Qt::Key_Space));
        processDeletes();
        QVERIFY(wizard());
        QVERIFY(QTest::qWaitForWindowActive(wizard()));
        QCOMPARE(QApplication::focusWidget(), childOf(wizard(), QStringLiteral("cmdNext")));

        // Keys and answers pair up by index: 1 or Y is Yes, 2 or N is No, 3 or M is May Be; the
        // Space after each key presses Next, which keeps the focus.
        const Qt::Key keys[] = {Qt::Key_3, Qt::Key_N, Qt::Key_Y, Qt::Key_2, Qt::Key_M, Qt::Key_1};
        const Answer answers[] = {MayBe, No, Yes, No, MayBe, Yes};
        AnswerSheet expected;
        for (int position = 0; position < QuestionCount; ++position) {
            QVERIFY(pressKey(keys[position % 6]));
            QVERIFY(pressKey(Qt::Key_Space));
            expected[position] = answers[position % 6];
        }
        // With the focus still on Next, one more Space makes the hand-over.
        QVERIFY(pressKey(Qt::Key_Space));
        QVERIFY(checkResult(expected));
    }

    void closingTheWizardAtQuestion10EndsTheProgram()
    {
        QVERIFY(startTest());
        // Next without choosing an answer still moves on; nine presses go from question 1 to 10.
        for (int next = 0; next < 9; ++next)
            QVERIFY(click(wizard(), QStringLiteral("cmdNext")));
        QCOMPARE(counter(wizard()), QStringLiteral("Question No. 10 of 54"));
        // close() returns true only if the wizard accepted the close.
        QVERIFY(wizard()->close());
        processDeletes();
        // Closing the wizard quits once, with status 0, and emits ended once.
        QCOMPARE(m_quits, QList<int>{0});
        QCOMPARE(m_ends, 1);
        QCOMPARE(visibleTopLevelWindows(), QStringList());
    }

    void welcomeWindowCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "cmdNav_1";
        QTest::newRow("File > Exit") << "mnuExit";
        // The empty name stands for closing the window itself.
        QTest::newRow("close box") << "";
    }
    void welcomeWindowCloses()
    {
        QFETCH(QString, how);
        WelcomeWindow *welcome = findWindow<WelcomeWindow>();
        if (how == QStringLiteral("cmdNav_1"))
            QVERIFY(click(welcome, how));
        else if (how == QStringLiteral("mnuExit"))
            childOf<QAction>(welcome, how)->trigger();
        else
            QVERIFY(welcome->close());
        processDeletes();
        QCOMPARE(m_quits, QList<int>{0});
        QCOMPARE(m_ends, 1);
        QCOMPARE(visibleTopLevelWindows(), QStringList());
    }

    void welcomePageKeys_data()
    {
        // Adds the name and pageKey rows shared with other tests; this window adds Command3 on top
        // of them.
        addSharedPageKeyRows();
        QTest::newRow("Command3") << QStringLiteral("Command3") << QStringLiteral("donate");
    }
    void welcomePageKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, pageKey);
        WelcomeWindow *welcome = findWindow<WelcomeWindow>();
        UrlCatcher catcher;
        // Top-level menu bar entries are clicked at their place on the bar, as a user would;
        // entries inside menus are triggered; names that are not actions are clicked as widgets.
        if (auto *entry = welcome->findChild<QAction *>(name)) {
            auto *bar = welcome->findChild<QMenuBar *>();
            if (bar->actions().contains(entry))
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
            else
                entry->trigger();
        } else {
            QTest::mouseClick(childOf(welcome, name), Qt::LeftButton);
        }
        // Exactly one page is opened, and the welcome window stays open with no quit.
        QCOMPARE(catcher.pageKeys(), QStringList{pageKey});
        QVERIFY(welcome->isVisible());
        QVERIFY(m_quits.isEmpty());
    }

    void theOfferInFrontOpensItsPage()
    {
        // Start-up rotated the offers: whichever is seen takes the click.
        WelcomeWindow *welcome = findWindow<WelcomeWindow>();
        auto *band = childOf(welcome, QStringLiteral("Frame5"));
        // Whichever offer is on top at the co-brand label's centre is the one the user sees.
        QWidget *front =
            band->childAt(childOf(welcome, QStringLiteral("lblCobrand"))->geometry().center());
        QVERIFY(front);
        UrlCatcher catcher;
        QTest::mouseClick(front, Qt::LeftButton);
        QCOMPARE(catcher.pageKeys(), QStringList{front->objectName() == QStringLiteral("lblCobrand")
                                                     ? QStringLiteral("co-brand")
                                                     : QStringLiteral("fully-branded")});
    }

    void testYourselfNowDrawsWhileRepaintingButTakesNoInput()
    {
        QPointer<WelcomeWindow> welcome = findWindow<WelcomeWindow>();
        // Filled answers and tallies prove that Test Yourself Now clears them.
        state().test.AnswerSheet.fill(No);
        state().result.TypeTally.fill(3.0);

        // Runs inside the draw: the window repaints, and clicks that get through
        // anyway (Exit, a second "Test Yourself Now", the close box) change nothing.
        bool ranInsideDraw = false;
        bool repainted = false;
        // A zero timer fires only when events are processed, so it running before the click below
        // returns shows the click keeps the event loop going while it works.
        QTimer::singleShot(0, welcome, [&] {
            // True only if the wizard is not yet made and the welcome window is still shown.
            ranInsideDraw = !wizard() && welcome->isVisible();
            struct PaintSeen : QObject
            {
                bool *seen = nullptr;
                bool eventFilter(QObject *, QEvent *event) override
                {
                    if (event->type() == QEvent::Paint)
                        *seen = true;
                    return false;
                }
            };
            auto *filter = new PaintSeen;
            // Parented to the welcome window, so the filter is deleted with it.
            filter->setParent(welcome);
            filter->seen = &repainted;
            welcome->installEventFilter(filter);
            welcome->update();
            QVERIFY(click(welcome, QStringLiteral("cmdTest")));
            QVERIFY(click(welcome, QStringLiteral("cmdNav_1")));
            // The second Test, Exit and close box must all be without effect: no quit, and only
            // the wizard left afterwards.
            welcome->close();
        });
        QVERIFY(click(welcome, QStringLiteral("cmdTest")));
        QVERIFY2(ranInsideDraw, "events were processed during the draw");
        QVERIFY2(repainted, "the window repainted during the draw");
        processDeletes();
        QVERIFY2(!welcome, "the welcome window unloads itself");
        QVERIFY(m_quits.isEmpty());
        QCOMPARE(visibleTopLevelWindows(), QStringList{QStringLiteral("frmQuestions")});

        // A fresh permutation, empty answers, zero tallies.
        std::array<qint16, QuestionCount> sorted = state().test.QuestionOrder;
        // Sorted, the order must be 0, 1, 2 and so on up to the last index, i.e. a permutation of
        // all questions.
        std::sort(sorted.begin(), sorted.end());
        for (int index = 0; index < QuestionCount; ++index)
            QCOMPARE(sorted[index], qint16(index));
        for (Answer answer : state().test.AnswerSheet)
            QVERIFY(answer == Answer::None);
        for (double tally : state().result.TypeTally)
            QCOMPARE(tally, 0.0);
    }

    void startRunsTheUpdateReminder()
    {
        // The program from init is deleted first, so only the program made here runs its start.
        delete m_program;
        m_program = nullptr;
        processDeletes();
        // Twenty days after the last reminder the start offers the download page.
        QSettings store = settingsStore();
        // A reminder dated twenty days ago makes the start ask about updates.
        store.setValue(QStringLiteral("Settings/LastReminder"),
                       QDate::currentDate().addDays(-20).toString(Qt::ISODate));
        store.sync();
        UrlCatcher catcher;
        MessageBox::ScriptedAnswers answers;
        // The scripted No declines the check, so no page may be opened.
        answers.setNextAnswer(QMessageBox::No);
        m_state = std::make_unique<ProgramState>();
        m_program = new Program(
            *m_state, [this](int status) { m_quits.append(status); }, replayableSeeds(1995));
        QVERIFY(m_program->startProgram());
        QCOMPARE(answers.texts(),
                 QStringList{QStringLiteral("There maybe an update to this software available\r"
                                            "Do you want to check for an update?")});
        QVERIFY(catcher.urls.isEmpty());
        store.sync();
        // The reminder date is set to today even though the user declined.
        QCOMPARE(store.value(QStringLiteral("Settings/LastReminder")).toString(),
                 QDate::currentDate().toString(Qt::ISODate));
    }

    void aboutBoxFromTheWelcomeWindowAndTheWizard()
    {
        {
            // ModalCloser closes each dialog it sees; the About box is modal, so the trigger runs
            // while it is open.
            ModalCloser closer([](QWidget *dialog) { dialog->close(); });
            childOf<QAction>(findWindow<WelcomeWindow>(), QStringLiteral("mnuAbout"))->trigger();
            // QTRY_VERIFY, since the dialog may be seen only after later event processing.
            QTRY_VERIFY(closer.dialogSeen());
            QCOMPARE(closer.title(), QStringLiteral("RO Dezizoviz Izuvaded v1.95"));
        }
        QVERIFY(startTest());
        {
            ModalCloser closer([](QWidget *dialog) { dialog->close(); });
            childOf<QAction>(wizard(), QStringLiteral("mnuAbout"))->trigger();
            QTRY_VERIFY(closer.dialogSeen());
        }
        processDeletes();
        QCOMPARE(visibleTopLevelWindows(), QStringList{QStringLiteral("frmQuestions")});
        // The About box leaves the wizard on question 1 with nothing changed.
        QCOMPARE(counter(wizard()), QStringLiteral("Question No. 1 of 54"));
        QVERIFY(m_quits.isEmpty());
    }

    // At start-up and again after Start Again, when the maximised frame covers the screen.
    void welcomeWindowCentredAtEveryShowing()
    {
        const auto centred = [](QWidget *window) {
            const QRect screen = window->screen()->availableGeometry();
            const QRect client = window->geometry();
            // A window is centred when its left and right gaps differ by at most one pixel: a
            // screen 1920 wide at x 0 and a window 400 wide at x 760 give 2·760 + 400 − 1920 = 0.
            return qAbs(2 * (client.x() - screen.x()) + client.width() - screen.width()) <= 1 &&
                   qAbs(2 * (client.y() - screen.y()) + client.height() - screen.height()) <= 1;
        };
        QVERIFY(centred(findWindow<WelcomeWindow>()));
        QVERIFY(startTest());
        // Runs QuestionCount + 1 times: one Next per question and one more for the hand-over.
        for (int next = 0; next <= QuestionCount; ++next)
            QVERIFY(click(wizard(), QStringLiteral("cmdNext")));
        processDeletes();
        FrameWindow *frame = findWindow<FrameWindow>();
        // The frame is maximised, so the welcome window that Start Again shows must centre itself
        // again rather than keep an old place.
        QVERIFY(frame && frame->isMaximized());
        QVERIFY(click(frame, QStringLiteral("cmdStart")));
        processDeletes();
        WelcomeWindow *welcome = findWindow<WelcomeWindow>();
        QVERIFY(welcome && QTest::qWaitForWindowExposed(welcome));
        QVERIFY2(centred(welcome), qPrintable(QStringLiteral("at %1,%2")
                                                  .arg(welcome->geometry().x())
                                                  .arg(welcome->geometry().y())));
    }

    void aboutFromTheMenuLetsTheCallerGoOn_data()
    {
        QTest::addColumn<bool>("inWizard");
        QTest::newRow("welcome window") << false;
        QTest::newRow("wizard") << true;
    }
    // Help > About Software chosen through the accessibility interface, as a screen reader
    // does: the press returns before the box closes.
    void aboutFromTheMenuLetsTheCallerGoOn()
    {
        QFETCH(bool, inWizard);
        if (inWizard)
            QVERIFY(startTest());
        // The cast gives both branches of the conditional the same pointer type.
        QWidget *window = inWizard ? static_cast<QWidget *>(wizard()) : findWindow<WelcomeWindow>();
        QAccessibleInterface *item =
            accessibleMenuEntry(childOf<QMenu>(window, QStringLiteral("mnuHelp")),
                                childOf<QAction>(window, QStringLiteral("mnuAbout")));
        QVERIFY(item);
        ModalCloser closer([](QWidget *dialog) { dialog->close(); });
        // Pressed through the accessibility interface, as a screen reader does.
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Checked right after the press returns: the box must not have been seen yet, so the press
        // did not wait for it.
        QVERIFY2(!closer.dialogSeen(), "the press waited for the box to close");
        // The box then appears later and is closed by the ModalCloser.
        QTRY_VERIFY(closer.dialogSeen());
        QCOMPARE(closer.title(), QStringLiteral("RO Dezizoviz Izuvaded v1.95"));
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
