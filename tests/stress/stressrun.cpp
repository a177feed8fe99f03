// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "stressrun.h"

#include "accessibilitycheck.h"
#include "modalcloser.h"
#include "selectionowner.h"
#include "windowcheck.h"

#include "app/program.h"
#include "engine/programstate.h"
#include "engine/twips.h"
#include "findwindow.h"
#include "timelimits.h"
#include "widgets/linklabel.h"
#include "widgets/richtextbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultdocumentwindow.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The character count of a box's document (one more than its characters) after text of
// this length goes in for the selection, typed or pasted: the box takes no more than
// RichTextBox::MaxDocumentLength characters, and a paste no more than MaxPasteLength.
int countAfterInsertion(int before, int selected, qsizetype length, bool pasted)
{
    // `room` is how many characters fit once the selection is gone. Assuming a limit of 12: with
    // `before` 11 (10 characters) and 3 selected, 7 characters stay, so `room` is 12 - 7 = 5.
    // Typing 6 characters keeps 5 and gives 11 - 3 + 5 = 13. With no room and a selection of 2,
    // the first key still replaces the selection, giving 11 - 2 + 1 = 10.
    const int room = RichTextBox::MaxDocumentLength - (before - 1 - selected);
    if (!pasted) {
        // The first key replaces the selection; keys go in while there is room.
        const qsizetype kept = std::min<qsizetype>(length, std::max(room, selected > 0 ? 1 : 0));
        return before - selected + int(kept);
    }
    // A paste is also cut to `MaxPasteLength`, and a negative room counts as none, so in the
    // example above a paste of 6 also keeps 5.
    const qsizetype kept =
        std::min<qsizetype>({length, qsizetype(RichTextBox::MaxPasteLength), std::max(room, 0)});
    // A paste of which nothing fits leaves the selection in place.
    return kept == 0 ? before : before - selected + int(kept);
}

// Top-level windows of which `checkWindows` requires exactly one to be visible at any time.
const QStringList MainWindows{u"frmMain"_s, u"frmQuestions"_s, u"frmMDI"_s};
// The only values any answer sheet slot may hold.
const QList<Answer> AllowedAnswers{Answer::Yes, Answer::No, Answer::MayBe, Answer::None};

// Files of the save folder by name, with their contents.
using FolderContents = QHash<QString, QByteArray>;

// Hidden files count too. A file that cannot be read gets a marker, so it still shows in
// comparisons.
FolderContents contentsOf(const QString &folder)
{
    FolderContents files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return files;
}

// The first visible main window in `topLevelWidgets()` order, or null when none is shown.
QWidget *visibleMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && MainWindows.contains(widget->objectName()))
            return widget;
    }
    return nullptr;
}

QString nameOf(const QObject *object)
{
    // Falls back to the class name, so messages and tallies always name something.
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

void flushDeletes()
{
    // Runs pending `deleteLater` deletions now, so `QPointer` checks and window lists made right
    // after see them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Answer selectedAnswer(const QuestionWizard *wizard)
{
    // `optAnswer_0`, `_1` and `_2` stand for Yes, No and MayBe; when no option is checked or
    // found, the result is None.
    const Answer options[] = {Answer::Yes, Answer::No, Answer::MayBe};
    for (int index = 0; index < 3; ++index) {
        auto *option = wizard->findChild<QRadioButton *>(u"optAnswer_%1"_s.arg(index));
        if (option && option->isChecked())
            return options[index];
    }
    return Answer::None;
}

// The option that Back restores for a recorded answer.
Answer optionFor(Answer recorded)
{
    // Every recorded value other than Yes and No, None included, shows the MayBe option.
    return recorded == Answer::Yes || recorded == Answer::No ? recorded : Answer::MayBe;
}

// The keys a user may press anywhere; modifiers with access keys and shortcuts.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Every modifier is part of the key chosen, so Alt, Ctrl and Shift combinations are drawn like
// plain keys.
const QList<Key> Keys{
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_Y, Qt::NoModifier},         {Qt::Key_N, Qt::NoModifier},
    {Qt::Key_M, Qt::NoModifier},         {Qt::Key_1, Qt::NoModifier},
    {Qt::Key_2, Qt::NoModifier},         {Qt::Key_3, Qt::KeypadModifier},
    {Qt::Key_N, Qt::AltModifier},        {Qt::Key_B, Qt::AltModifier},
    {Qt::Key_S, Qt::AltModifier},        {Qt::Key_D, Qt::AltModifier},
    {Qt::Key_P, Qt::AltModifier},        {Qt::Key_F, Qt::AltModifier},
    {Qt::Key_H, Qt::AltModifier},        {Qt::Key_Home, Qt::ControlModifier},
    {Qt::Key_End, Qt::ControlModifier},  {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_Right, Qt::ShiftModifier},
};

// Where a user aims at a button: inside it, away from the edge; on an option, at its
// circle or its caption, the part that takes the click.
QRect aimArea(QAbstractButton *button)
{
    // For an option, the style's click rectangle (its circle and caption) replaces the whole
    // widget rectangle.
    QRect area = button->rect();
    if (auto *option = qobject_cast<QRadioButton *>(button)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        style.iconSize = option->iconSize();
        area = option->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &style, option);
    }
    // Shrunk by 2 px on each side; for a button narrower than 4 px the width goes to zero or
    // below, which callers clamp with `qMax(1, …)`.
    return area.adjusted(2, 2, -2, -2);
}

} // namespace

// Save paths are answered by `chooseSavePath`. The spooler path comes from `CUPS_SERVER`, encoded
// as a file name.
StressRun::StressRun(quint64 seed, int actions, const QString &saveFolder)
    : m_random(seed), m_total(actions), m_saveFolder(saveFolder),
      m_chooser([this](QWidget *document) { return chooseSavePath(document); }),
      m_spoolerPath(QFile::encodeName(qEnvironmentVariable("CUPS_SERVER")))
{
    // An earlier result the run may overwrite, and a file it must never touch.
    for (const auto &[name, content] : {std::pair{u"kept.rtf"_s, QByteArray("an earlier result")},
                                        std::pair{u"untouched.txt"_s, QByteArray("not chosen")}}) {
        // A file that cannot be opened is skipped, and its later checks then go by the folder as
        // it actually is.
        QFile file(QDir(saveFolder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
}

StressRun::~StressRun() = default;

// Runs a local event loop until `unwind` calls `m_quitLoop`, which holds a reference to that loop
// and so is valid only while `exec` runs. It returns the first failure, or an empty string when
// the run passed.
QString StressRun::exec()
{
    QEventLoop loop;
    m_quitLoop = [&loop] { loop.quit(); };
    QElapsedTimer sinceAction;
    sinceAction.start();
    int lastDone = -1;
    QTimer watchdog;
    // Checks once a second: any newly counted action restarts the clock, and a minute (scaled by
    // `TimeLimits`) with none fails the run.
    connect(&watchdog, &QTimer::timeout, this, [&] {
        if (m_done != lastDone) {
            lastDone = m_done;
            sinceAction.restart();
        } else if (sinceAction.elapsed() > TimeLimits::scaledMs(60000) && !m_finished) {
            fail(u"no action could be taken for a minute (a window waits for something)"_s);
        }
    });
    watchdog.start(1000);
    restartProgram();
    // The first step runs once the loop has started, after the program's first windows are up.
    QTimer::singleShot(0, this, [this] { step(); });
    loop.exec();
    return m_failure;
}

QString StressRun::summary() const
{
    QStringList keys = m_counts.keys();
    keys.sort();
    QStringList parts;
    for (const QString &key : keys)
        parts.append(u"%1 %2"_s.arg(key).arg(m_counts.value(key)));
    return parts.join(u", ");
}

// Each step schedules the next before acting. When an action opens a modal dialog, the next step
// runs inside that dialog's own loop, which nests actions on `m_running`.
void StressRun::step()
{
    if (m_finished)
        return;
    if (!userCanActNow()) {
        // Looks again shortly, without spinning while the program waits (on a print
        // system that does not answer, for one).
        QTimer::singleShot(0, this, [this] { step(); });
        return;
    }
    if (m_done >= m_total) {
        finish();
        return;
    }
    // Scheduled before acting, so it also runs inside a dialog that this action opens.
    QTimer::singleShot(0, this, [this] { step(); });
    // The serial and the modal widget active at the start are pushed before acting, so a nested
    // step can tell a dialog this action opened from one that was already there.
    const int serial = ++m_serial;
    ++m_done;
    m_running.append(serial);
    m_modalAtStart.append(QApplication::activeModalWidget());
    act();
    // Reached only after any dialog the action opened has closed and its nested steps have
    // returned.
    m_running.removeLast();
    m_modalAtStart.removeLast();
    // Saves and other checks are matched to this action's serial.
    if (!m_finished)
        checkAfterAction(serial);
}

// A user acts only while the program waits for input: in its main loop, or in the
// loop of a dialog that opened during the action under way. While the program is
// busy (drawing the question order, for one) no input reaches it.
bool StressRun::userCanActNow() const
{
    // A print runs in the background while the user could act: the run waits for its
    // end, so that the same seed replays the same actions whatever the print's timing.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *document = qobject_cast<ResultDocumentWindow *>(window);
            document && document->isPrinting())
            return false;
    }
    // With no action under way the program is in its main loop.
    if (m_running.isEmpty())
        return true;
    QWidget *modal = QApplication::activeModalWidget();
    // Inside an action, only a visible modal other than the one active when the innermost action
    // began counts, that is, a dialog that action opened; otherwise the action is still busy.
    return modal && modal->isVisible() && modal != m_modalAtStart.constLast();
}

void StressRun::act()
{
    // Only a step outside any other action restarts the program. A nested step returns, so the
    // actions under way can unwind first.
    if (m_ended) {
        if (m_running.size() == 1)
            restartProgram();
        return;
    }
    // What is in front decides: a popup first, then a modal dialog, then the one main window.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        if (auto *menu = qobject_cast<QMenu *>(popup))
            actOnPopup(menu);
        else
            fail(u"an unexpected popup: "_s + nameOf(popup));
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (qobject_cast<QMessageBox *>(modal))
            actOnMessage(modal);
        else if (auto *files = qobject_cast<QFileDialog *>(modal))
            actOnSaveDialog(files);
        else if (modal->objectName() == u"frmAbout")
            actOnAbout(modal);
        else if (modal->objectName() == u"frmSave")
            actOnDocument(modal);
        else
            fail(u"an unexpected dialog: "_s + nameOf(modal) + u" \""_s + modal->windowTitle() +
                 u'"');
        return;
    }
    QWidget *window = visibleMainWindow();
    if (!window) {
        fail(u"no window of the program is open, yet it has not ended"_s);
        return;
    }
    if (window->objectName() == u"frmMain")
        actOnWelcome(window);
    else if (window->objectName() == u"frmQuestions")
        actOnWizard(window);
    else
        actOnFrame(window);
}

// `m_finished` stops new steps; `m_quitting` keeps `unwind` from being scheduled more than once.
void StressRun::finish()
{
    if (m_quitting)
        return;
    m_finished = true;
    m_quitting = true;
    QTimer::singleShot(0, this, [this] { unwind(); });
}

// Closes what is still open, innermost dialog first, then ends the program.
void StressRun::unwind()
{
    // Each pass closes one layer and comes back on the next turn, so a dialog's loop can return to
    // the action that opened it.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        modal->close();
        QTimer::singleShot(0, this, [this] { unwind(); });
        return;
    }
    // Actions still on the stack return once their dialogs' loops have ended; the program is ended
    // only after that.
    if (!m_running.isEmpty()) {
        QTimer::singleShot(0, this, [this] { unwind(); });
        return;
    }
    // The program is ended before leftover windows are listed, and the list is taken before the
    // program is destroyed; the last flush removes what that destruction deferred.
    if (m_program && !m_ended)
        m_program->endProgram();
    flushDeletes();
    const QStringList left = visibleTopLevelWindows();
    if (!left.isEmpty() && m_failure.isEmpty())
        m_failure = u"windows left after the end: "_s + left.join(u", ");
    m_program.reset();
    flushDeletes();
    m_quitLoop();
}

// Only the first failure is kept, with the last 30 trace lines, so later failures caused by it do
// not hide it.
void StressRun::fail(const QString &why)
{
    if (m_failure.isEmpty()) {
        m_failure = u"after %1 actions: %2\nlast actions:\n  "_s.arg(m_done).arg(why) +
                    m_trace.mid(qMax(0, int(m_trace.size()) - 30)).join(u"\n  ");
    }
    finish();
}

void StressRun::note(const QString &what)
{
    // Each trace line starts with the action count, which the failure report and a replay go by.
    m_trace.append(u"%1 %2"_s.arg(m_done).arg(what));
}

int StressRun::pick(int n)
{
    // Gives a value from 0 to n - 1; for n of 1 or less it draws nothing, so the generator's
    // sequence, and thus the replay, does not move.
    return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_random));
}

bool StressRun::chance(double probability)
{
    // Draws exactly one number per call, whatever the probability.
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < probability;
}

// A weighted choice. For weights 3, 1, 1, 1 the total is 6; a draw of 3.5 is not below 3, leaves
// 0.5 after subtracting, and that is below 1, so the second entry acts.
void StressRun::choose(const QList<Choice> &choices)
{
    double total = 0;
    for (const Choice &choice : choices)
        total += choice.weight;
    double drawn = std::uniform_real_distribution<double>(0.0, total)(m_random);
    for (const Choice &choice : choices) {
        if (drawn < choice.weight) {
            choice.act();
            return;
        }
        drawn -= choice.weight;
    }
    // A draw that reaches the total through rounding falls to the last entry.
    choices.constLast().act();
}

void StressRun::restartProgram()
{
    // Deferred deletions are flushed before and after destroying the old program, so none of its
    // windows outlive it.
    if (m_program) {
        flushDeletes();
        m_program.reset();
        flushDeletes();
    }
    m_quits.clear();
    m_ended = false;
    // Every draw of the program (the offers, each question order) comes from the run's
    // own generator, so a seed replays the whole run.
    m_state = std::make_unique<ProgramState>();
    m_program = std::make_unique<Program>(
        *m_state, [this](int status) { m_quits.append(status); },
        [this] { return quint64(m_random()); });
    // `m_ended` turns `act` toward a restart and `checkAfterAction` toward its end-of-program
    // checks.
    connect(m_program.get(), &Program::ended, this, [this] { m_ended = true; });
    note(u"start the program"_s);
    tally(u"program starts"_s);
    if (!m_program->startProgram()) {
        fail(u"a start after the program had ended was refused"_s);
        return;
    }
}

void StressRun::actOnPopup(QMenu *menu)
{
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            entries.append(action);
    }
    // Escape when the menu has nothing to pick, and otherwise one time in ten.
    if (entries.isEmpty() || chance(0.1)) {
        note(u"Escape in menu "_s + nameOf(menu));
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QAction *entry = entries.at(pick(int(entries.size())));
    note(u"menu entry "_s + nameOf(entry));
    tally(u"menu entries"_s);
    tally(u"menu entry "_s + nameOf(entry));
    // Clicks the middle of a random visible entry, as a pointer would.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

void StressRun::actOnMessage(QWidget *dialog)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    const QString text = box->text();
    // Every message shown is recorded before any check, since save and print checks read this list
    // from their own starting index.
    m_messages.append(text);
    tally(u"messages"_s);
    // Only the two failure messages, with the program's title, may appear.
    if (box->windowTitle() != u"RO Dezizoviz Izuvaded" ||
        !(text.startsWith(u"Your result was not printed") ||
          text.startsWith(u"Your result was not saved"))) {
        fail(u"an unexpected message: "_s + box->windowTitle() + u": "_s + text);
        return;
    }
    // OK is clicked three times as often as each of Return, Escape and the close box. The lambdas
    // hold references to locals, which `choose` runs before this method returns.
    choose({
        {3,
         [&] {
             note(u"message: OK"_s);
             QAbstractButton *ok = box->button(QMessageBox::Ok);
             if (!ok) {
                 fail(u"the message has no OK button"_s);
                 return;
             }
             QTest::mouseClick(ok, Qt::LeftButton);
         }},
        {1,
         [&] {
             note(u"message: Return"_s);
             QTest::keyClick(box, Qt::Key_Return);
         }},
        {1,
         [&] {
             note(u"message: Escape"_s);
             QTest::keyClick(box, Qt::Key_Escape);
         }},
        {1, [&] { closeBox(box); }},
    });
}

void StressRun::actOnAbout(QWidget *about)
{
    tally(u"about box actions"_s);
    choose({
        {3, [&] { clickNamed(about, u"cmdOK"_s); }},
        {2, [&] { clickNamed(about, u"lblHomePage"_s); }},
        {2, [&] { clickNamed(about, u"lblCoBrand"_s); }},
        {2, [&] { pressKey(about); }},
        {1, [&] { closeBox(about); }},
    });
}

void StressRun::actOnDocument(QWidget *document)
{
    tally(u"document window actions"_s);
    // Typing, pasting and clicking all act on the RTB; without it the run fails.
    auto *box = document->findChild<RichTextBox *>(u"RTB"_s);
    if (!box) {
        fail(u"the document window has no RTB"_s);
        return;
    }
    choose({
        {10, [&] { clickInBox(box); }},
        {4, [&] { keyInBox(box); }},
        {5, [&] { typeInBox(box); }},
        {4, [&] { pasteInBox(box); }},
        {3, [&] { moveOverBox(box); }},
        {8, [&] { clickNamed(document, u"cmdSave"_s); }},
        {3, [&] { printDocument(document); }},
        {3, [&] { clickAnyLink(document); }},
        {3, [&] { pressKey(document); }},
        {4, [&] { closeBox(document); }},
    });
}

void StressRun::actOnWelcome(QWidget *welcome)
{
    // Starting the test takes 30 of the 41.8 weight, so most runs soon reach the wizard.
    choose({
        {30, [&] { clickNamed(welcome, u"cmdTest"_s); }},
        {4, [&] { clickAnyLink(welcome); }},
        {2, [&] { clickNamed(welcome, u"Command3"_s); }},
        {0.5, [&] { clickNamed(welcome, u"cmdNav_1"_s); }},
        {5, [&] { clickMenuEntry(welcome); }},
        {4, [&] { pressKey(welcome); }},
        {0.3, [&] { closeBox(welcome); }},
    });
}

void StressRun::actOnWizard(QWidget *wizard)
{
    choose({
        {25, [&] { nextOrBack(wizard, u"cmdNext"_s, true); }},
        {8, [&] { nextOrBack(wizard, u"cmdBack"_s, false); }},
        {5, [&] { storm(wizard, true); }},
        {2, [&] { storm(wizard, false); }},
        {12,
         [&] {
             const QString name = u"optAnswer_%1"_s.arg(pick(3));
             auto *option = wizard->findChild<QRadioButton *>(name);
             // A copy of the answer sheet taken before the click: a click on an option must check
             // it and must record nothing, since only Next records answers.
             const auto sheet = m_state->test.AnswerSheet;
             clickNamed(wizard, name);
             if (option && !option->isChecked())
                 fail(name + u" is not selected after a click on it"_s);
             if (m_state->test.AnswerSheet != sheet)
                 fail(u"a click on an option changed the answer sheet"_s);
         }},
        {6, [&] { clickMenuEntry(wizard); }},
        {3, [&] { clickAnyLink(wizard); }},
        {2, [&] { clickOn(wizard->findChild<QWidget *>(u"txtQuestions"_s), u"question"_s); }},
        {8, [&] { pressKey(wizard); }},
        {0.2, [&] { closeBox(wizard); }},
    });
}

void StressRun::actOnFrame(QWidget *frame)
{
    // A minimised frame is restored first, which takes the whole step.
    if (frame->isMinimized()) {
        note(u"restore the frame"_s);
        frame->showMaximized();
        return;
    }
    auto *result = frame->findChild<ResultWindow *>();
    RichTextBox *report = result ? result->reportBox() : nullptr;
    if (!report) {
        fail(u"the frame holds no result window"_s);
        return;
    }
    choose({
        {10, [&] { clickNamed(frame, u"cmdSave"_s); }},
        {4,
         [&] {
             // Start Again must leave the recorded answers as they were.
             const auto sheet = m_state->test.AnswerSheet;
             clickNamed(frame, u"cmdStart"_s);
             if (m_state->test.AnswerSheet != sheet)
                 fail(u"Start Again changed the answers"_s);
         }},
        {2, [&] { clickNamed(frame, u"cmdDonate"_s); }},
        {0.3, [&] { clickNamed(frame, u"cmdExit"_s); }},
        {3, [&] { clickAnyLink(frame); }},
        {8, [&] { clickMenuEntry(frame); }},
        {8, [&] { clickInBox(report); }},
        {3, [&] { keyInBox(report); }},
        {1, [&] { moveOverBox(report); }},
        {5, [&] { resizeFrame(frame); }},
        {4, [&] { pressKey(frame); }},
        {0.2, [&] { closeBox(frame); }},
    });
}

// Prints with no spooler running, or now and then with one that takes the connection and
// never answers (as one stopped with SIGSTOP): each time the user is told which, once the
// print has ended, unless the document window was closed first (which cancels it).
void StressRun::printDocument(QWidget *document)
{
    auto *window = qobject_cast<ResultDocumentWindow *>(document);
    if (!window) {
        fail(u"the document window is not one"_s);
        return;
    }
    // Print is disabled while a print runs, so a press must leave the print going.
    if (window->isPrinting()) {
        // Print is disabled while a print runs: a press does nothing.
        clickNamed(document, u"cmdPrint"_s);
        if (!window->isPrinting())
            fail(u"a press on the disabled Print ended the print under way"_s);
        return;
    }
    Pending print;
    print.messagesBefore = m_messages.size();
    // Fifteen percent of prints go to a listener at the spooler path that accepts the connection
    // and never answers. An old socket file is removed first so that listening can succeed.
    print.silentSpooler = chance(0.15);
    if (print.silentSpooler) {
        QFile::remove(QFile::decodeName(m_spoolerPath));
        if (!m_stoppedSpooler.listen(m_spoolerPath)) {
            fail(u"no socket could be made at "_s + QFile::decodeName(m_spoolerPath));
            return;
        }
        // Quick to give up, so that the run goes on.
        window->setPrintLimits(std::chrono::milliseconds(500), std::chrono::milliseconds(500));
    }
    note(print.silentSpooler ? u"print to a spooler that never answers"_s
                             : u"print with no spooler running"_s);
    tally(print.silentSpooler ? u"prints to a stopped spooler"_s : u"prints with no spooler"_s);
    // `print` is captured by value and the connection is single-shot, so each print is judged
    // once, against its own starting point in the message list.
    connect(
        window, &ResultDocumentWindow::printEnded, this,
        [this, print, window] {
            // Gone again: the next print finds no spooler.
            m_stoppedSpooler.stop();
            // Other actions go on while it prints: only the print's own messages count.
            const QStringList messages =
                m_messages.mid(print.messagesBefore)
                    .filter(QRegularExpression(u"^Your result was not printed"_s));
            const QString expected =
                print.silentSpooler
                    ? u"Your result was not printed: the print system does not answer"_s
                    : u"Your result was not printed: the print system of this computer is not "
                      u"running"_s;
            // Closed while it printed, the print was cancelled and says nothing; closed
            // while its message was up, the message was shown all the same.
            const bool closed = !window->isVisible();
            // At most one "not printed" message may appear. A window still shown needs exactly
            // one, and a message must begin with the text for its kind of spooler. A window closed
            // with no message counts as cancelled.
            if (messages.size() > 1 || (!closed && messages.isEmpty()) ||
                (!messages.isEmpty() && !messages.constFirst().startsWith(expected)))
                fail(u"printing %1 showed: %2"_s.arg(print.silentSpooler
                                                         ? u"to a spooler that never answers"_s
                                                         : u"with no spooler"_s,
                                                     messages.join(u" | ")));
            else
                tally(messages.isEmpty() ? u"prints cancelled"_s : u"prints refused"_s);
        },
        Qt::SingleShotConnection);
    // The print is started only after its check is connected.
    clickNamed(document, u"cmdPrint"_s);
}

// Qt's real save dialog is open over the document window. Behind it the user (or a screen
// reader, through the buttons' accessible press) asks the frame for Start Again, Exit,
// Save or About: each is refused, and the dialog and the windows under it stay.
void StressRun::actOnSaveDialog(QFileDialog *dialog)
{
    tally(u"save dialog actions"_s);
    // The frame is looked up only to act behind the dialog.
    FrameWindow *frame = findWindow<FrameWindow>();
    if (!frame) {
        fail(u"the save dialog is open without the frame"_s);
        return;
    }
    // `press` uses the button's accessible press; `trigger` fires the menu action directly, as a
    // shortcut or screen reader would.
    const auto press = [this, frame](const QString &name) {
        if (!pressAccessibly(frame->findChild<QAbstractButton *>(name)))
            fail(u"no accessible press of "_s + name + u" that lets go"_s);
    };
    const auto trigger = [this, frame](const QString &name) {
        auto *entry = frame->findChild<QAction *>(name);
        if (!entry) {
            fail(u"no menu entry "_s + name + u" in the frame"_s);
            return;
        }
        entry->trigger();
    };
    choose({
        {3, [&] { requestBehindSaveDialog(dialog, u"cmdStart"_s, [&] { press(u"cmdStart"_s); }); }},
        {2, [&] { requestBehindSaveDialog(dialog, u"cmdExit"_s, [&] { press(u"cmdExit"_s); }); }},
        {1, [&] { requestBehindSaveDialog(dialog, u"cmdSave"_s, [&] { press(u"cmdSave"_s); }); }},
        {2,
         [&] { requestBehindSaveDialog(dialog, u"mnuAbout"_s, [&] { trigger(u"mnuAbout"_s); }); }},
        {1,
         [&] { requestBehindSaveDialog(dialog, u"mnuStart"_s, [&] { trigger(u"mnuStart"_s); }); }},
        {1, [&] { requestBehindSaveDialog(dialog, u"mnuExit"_s, [&] { trigger(u"mnuExit"_s); }); }},
        {3,
         [&] {
             note(u"the real save dialog: Escape"_s);
             QTest::keyClick(dialog, Qt::Key_Escape);
         }},
        {3,
         [&] {
             // A name of its own each time: no overwrite prompt.
             const QString name = u"real save %1"_s.arg(m_serial);
             note(u"the real save dialog: type \""_s + name + u"\" and Return"_s);
             if (!answerSaveDialog(dialog, m_saveFolder, name))
                 fail(u"the save dialog has no name box"_s);
         }},
    });
}

void StressRun::requestBehindSaveDialog(QFileDialog *dialog, const QString &what,
                                        const std::function<void()> &request)
{
    note(what + u" behind the real save dialog"_s);
    tally(u"requests behind the save dialog"_s);
    // Guarded pointers taken before the request, so its effects can be seen even when it deletes a
    // window.
    QPointer<QFileDialog> open(dialog);
    QPointer<QWidget> document(dialog->parentWidget());
    QPointer<FrameWindow> frame(findWindow<FrameWindow>());
    request();
    // What a refused request may have deleted goes now, under the dialog's own loop.
    flushDeletes();
    QStringList broken;
    // A refused request leaves the dialog visible and in front, its document window and the frame
    // shown, and the program running without its welcome window.
    if (!open || !open->isVisible() || QApplication::activeModalWidget() != open)
        broken.append(u"the save dialog is no longer in front"_s);
    if (!document || !document->isVisible())
        broken.append(u"the document window went away"_s);
    if (!frame || !frame->isVisible())
        broken.append(u"the frame went away"_s);
    if (m_ended)
        broken.append(u"the program ended"_s);
    else if (findWindow<WelcomeWindow>())
        broken.append(u"the welcome window came up"_s);
    if (!broken.isEmpty())
        fail(what + u" behind the real save dialog was not refused: "_s + broken.join(u", "));
}

void StressRun::clickOn(QWidget *widget, const QString &why)
{
    if (!widget) {
        fail(u"nothing to click for "_s + why);
        return;
    }
    QWidget *window = widget->window();
    const QRect area = widget->rect();
    // A random point inside the widget's rectangle, mapped into its window.
    const QPoint local(area.x() + pick(qMax(1, area.width())),
                       area.y() + pick(qMax(1, area.height())));
    const QPoint inWindow = widget->mapTo(window, local);
    note(u"click "_s + why);
    tally(u"clicks"_s);
    // A point that falls outside the window, where the widget is cut off, is still noted and
    // counted but clicks nothing.
    if (!window->rect().contains(inWindow))
        return; // slid off the window's edge: there is nothing to click
    // The click goes to the child under the point, as the window system would send it, or to the
    // window itself.
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPoint landing = target->mapFrom(window, inWindow);
    // Qt's test clicks take (0, 0) for "the middle"; one pixel off is still the corner.
    QTest::mouseClick(target, Qt::LeftButton, {}, landing.isNull() ? QPoint(1, 0) : landing);
}

void StressRun::clickNamed(QWidget *window, const QString &name)
{
    auto *widget = window->findChild<QWidget *>(name);
    // A missing or hidden widget fails the run.
    if (!widget || !widget->isVisible()) {
        fail(u"no visible "_s + name + u" in "_s + nameOf(window));
        return;
    }
    tally(u"click "_s + name + u" in "_s + nameOf(window));
    if (qobject_cast<QAbstractButton *>(widget)) {
        // Buttons are clicked where a user aims: inside, away from the edge.
        note(u"click "_s + name);
        tally(u"clicks"_s);
        const QRect inner = aimArea(static_cast<QAbstractButton *>(widget));
        // Drawn inside the aim area; a point outside the window, where the button is cut off, is
        // not clicked.
        const QPoint at(inner.x() + pick(qMax(1, inner.width())),
                        inner.y() + pick(qMax(1, inner.height())));
        QWidget *top = widget->window();
        if (!top->rect().contains(widget->mapTo(top, at)))
            return;
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        return;
    }
    // Other widgets take a click anywhere within them, through `clickOn`.
    clickOn(widget, name);
}

void StressRun::clickMenuEntry(QWidget *window)
{
    auto *bar = window->findChild<QMenuBar *>();
    if (!bar) {
        fail(u"no menu bar in "_s + nameOf(window));
        return;
    }
    const QList<QAction *> entries = bar->actions();
    // Clicks the middle of a menu-bar entry, which opens its menu as a popup for the next step.
    QAction *entry = entries.at(pick(int(entries.size())));
    note(u"menu bar "_s + entry->text());
    tally(u"menu bar clicks"_s);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
}

void StressRun::clickAnyLink(QWidget *window)
{
    QList<LinkLabel *> links;
    // Only visible link captions can be picked; a window with none fails the run.
    for (LinkLabel *link : window->findChildren<LinkLabel *>()) {
        if (link->isVisible())
            links.append(link);
    }
    if (links.isEmpty()) {
        fail(u"no link caption in "_s + nameOf(window));
        return;
    }
    LinkLabel *link = links.at(pick(int(links.size())));
    tally(u"link clicks"_s);
    clickOn(link, link->objectName());
}

void StressRun::pressKey(QWidget *window)
{
    const Key key = Keys.at(pick(int(Keys.size())));
    QWidget *focus = QApplication::focusWidget();
    // The key goes to the focused widget when that widget belongs to this window, and otherwise to
    // the window itself.
    QWidget *target = focus && focus->window() == window ? focus : window;
    // The trace holds both the key sequence and the raw key code.
    note(u"key %1 %2"_s.arg(QKeySequence(key.key | key.modifiers).toString()).arg(int(key.key)));
    tally(u"keys"_s);
    QTest::keyClick(target, key.key, key.modifiers);
}

void StressRun::closeBox(QWidget *window)
{
    note(u"close box of "_s + nameOf(window));
    tally(u"close boxes"_s);
    // `close()` goes through the window's close event, as its title-bar close box would.
    window->close();
}

// A click in a hooked box still reaches the box: the caret lands where the click was.
// Puts on the clipboard either the box's whole text, copied out of it as the user
// would (the caret put back afterwards), or text copied elsewhere; true for the first.
bool StressRun::fillClipboard(RichTextBox *box)
{
    if (!chance(0.5)) {
        QGuiApplication::clipboard()->setText(u"copied elsewhere"_s);
        return false;
    }
    // The caret is restored afterwards, so the copy leaves the box as it was.
    const QTextCursor caret = box->textCursor();
    box->selectAll();
    box->copy();
    box->setTextCursor(caret);
    return true;
}

// The document window takes back what was copied out of its document, and only that.
void StressRun::checkClipboard(RichTextBox *box, bool copiedFromBox, const QString &what)
{
    // Only the document window is held to this rule.
    if (box->window()->objectName() != u"frmSave")
        return;
    const QString text = QGuiApplication::clipboard()->text();
    // A copy taken out of the box must be gone after the action, and text copied elsewhere must
    // stay as it was.
    if (copiedFromBox && !text.isEmpty())
        fail(what + u" in the document left its copy on the clipboard"_s);
    if (!copiedFromBox && text != u"copied elsewhere"_s)
        fail(what + u" in the document took away what was copied elsewhere"_s);
}

void StressRun::clickInBox(RichTextBox *box)
{
    QWidget *viewport = box->viewport();
    // Never the corner (0, 0): Qt's test clicks take that for "the middle". Nor the
    // document's margin above its first line: there Qt's hit test (cursorForPosition) finds
    // a position far down the text while a click puts the caret at the start.
    const int margin = qCeil(box->document()->documentMargin());
    // x runs from 1 across the viewport and y from the document margin down, so neither the corner
    // nor the margin above the first line is clicked.
    const QPoint at(1 + pick(qMax(1, viewport->width() - 1)),
                    margin + pick(qMax(1, viewport->height() - margin)));
    note(u"click in "_s + nameOf(box->window()) + u" RTB"_s);
    tally(u"box clicks"_s);
    const bool copiedFromBox = fillClipboard(box);
    // Where the click lands, before the box scrolls to show the caret there.
    const int hit = box->cursorForPosition(at).position();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    const QTextCursor caret = box->textCursor();
    // When the click leaves a selection, the hit must lie within it; otherwise the caret must
    // stand exactly at the hit.
    const bool landed = caret.hasSelection()
                            ? hit >= caret.selectionStart() && hit <= caret.selectionEnd()
                            : caret.position() == hit;
    if (!landed)
        fail(u"a click in %1's RTB did not move the caret there (caret %2, click at %3)"_s
                 .arg(nameOf(box->window()))
                 .arg(caret.position())
                 .arg(hit));
    checkClipboard(box, copiedFromBox, u"a click"_s);
}

void StressRun::keyInBox(RichTextBox *box)
{
    const int which = pick(4);
    const Key keys[] = {{Qt::Key_Home, Qt::ControlModifier},
                        {Qt::Key_End, Qt::ControlModifier},
                        {Qt::Key_PageDown, Qt::NoModifier},
                        {Qt::Key_Down, Qt::ShiftModifier}};
    const Key key = keys[which];
    note(u"key in "_s + nameOf(box->window()) + u" RTB "_s +
         QKeySequence(key.key | key.modifiers).toString());
    tally(u"box keys"_s);
    QTest::keyClick(box, key.key, key.modifiers);
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    // Only Ctrl+Home and Ctrl+End are checked, against the start and the end of the document; Page
    // Down and Shift+Down only exercise the box.
    if (which == 0 && box->textCursor().position() != 0)
        fail(u"Ctrl+Home in an RTB left the caret at %1"_s.arg(box->textCursor().position()));
    if (which == 1 && box->textCursor().position() != end.position())
        fail(u"Ctrl+End in an RTB left the caret at %1"_s.arg(box->textCursor().position()));
}

void StressRun::typeInBox(RichTextBox *box)
{
    // Clicks first to give the box focus; that click may fail the run, and the check below stops
    // typing when it does.
    if (QApplication::focusWidget() != box)
        clickInBox(box);
    if (m_finished)
        return;
    // Plain text and link-like text that the box may treat as links.
    const QStringList words{u"x"_s,
                            u"Hello "_s,
                            u"www.typed.example "_s,
                            u"file:///etc/passwd "_s,
                            u"javascript:alert(1) "_s,
                            u"http://a.example/x?y=1 "_s};
    const QString typed = words.at(pick(int(words.size())));
    const int before = box->document()->characterCount();
    const int selected = int(box->textCursor().selectedText().size());
    note(u"type in "_s + nameOf(box->window()) + u" RTB: "_s + typed);
    tally(u"typing"_s);
    QTest::keyClicks(box, typed);
    // A read-only box must not change; otherwise the count follows the typing limits.
    const int expected =
        box->isReadOnly() ? before : countAfterInsertion(before, selected, typed.size(), false);
    if (box->document()->characterCount() != expected)
        fail(u"typing %1 characters in an RTB gave %2 characters instead of %3"_s.arg(typed.size())
                 .arg(box->document()->characterCount())
                 .arg(expected));
}

// Pastes text, or what a clipboard may hold besides: nothing (emptied), data that names no
// formats at all, or data with no text; on X11 also from another program that holds the
// clipboard and never answers. Those paste nothing and leave the box as it was.
void StressRun::pasteInBox(RichTextBox *box)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const int before = box->document()->characterCount();
    const int selected = int(box->textCursor().selectedText().size());
    const QString where = nameOf(box->window()) + u" RTB"_s;
    tally(u"pastes"_s);
    QString text;
    const bool x11 = QGuiApplication::platformName() == u"xcb";
    // Sources 0 to 2 leave the clipboard without text, and 3 to 5 put random text on it. Source 6,
    // only on X11, hands the clipboard to another program that never answers.
    const int source = pick(x11 ? 7 : 6);
    // Lives until the paste is over; killed then.
    std::optional<SelectionOwner> owner;
    if (source == 6) {
        note(u"paste from a clipboard owner that never answers in "_s + where);
        tally(u"pastes from an owner that never answers"_s);
        if (!owner.emplace().start(u"never handed over"_s) || !owner->hang()) {
            fail(u"no other program could take the clipboard"_s);
            return;
        }
    } else if (source == 0) {
        note(u"paste from an emptied clipboard in "_s + where);
        tally(u"pastes from an emptied clipboard"_s);
        clipboard->clear();
    } else if (source == 1) {
        note(u"paste data with no formats in "_s + where);
        tally(u"pastes of data with no formats"_s);
        clipboard->setMimeData(new QMimeData);
    } else if (source == 2) {
        note(u"paste data with no text in "_s + where);
        tally(u"pastes of data with no text"_s);
        auto *data = new QMimeData;
        // The length is given, so the bytes are kept in full even though one of them is zero.
        data->setData(u"application/octet-stream"_s, QByteArray("\0\1\2", 3));
        clipboard->setMimeData(data);
    } else {
        text = randomText(4000);
        note(u"paste %1 characters in %2"_s.arg(text.size()).arg(where));
        clipboard->setText(text);
    }
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Every source without text (0, 1, 2 and 6) must leave the box as it was.
    const int expected = box->isReadOnly() || text.isEmpty()
                             ? before
                             : countAfterInsertion(before, selected, text.size(), true);
    if (box->document()->characterCount() != expected)
        fail(u"pasting %1 characters gave %2 characters instead of %3"_s.arg(text.size())
                 .arg(box->document()->characterCount())
                 .arg(expected));
}

void StressRun::moveOverBox(RichTextBox *box)
{
    QWidget *viewport = box->viewport();
    // Any point in the viewport, the corner included, since a move has no "middle" default.
    const QPoint at(pick(qMax(1, viewport->width())), pick(qMax(1, viewport->height())));
    note(u"move over "_s + nameOf(box->window()) + u" RTB"_s);
    tally(u"moves"_s);
    const bool copiedFromBox = fillClipboard(box);
    // Delivered as the window system would to the widget under the pointer.
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    checkClipboard(box, copiedFromBox, u"a move"_s);
}

void StressRun::storm(QWidget *wizard, bool forward)
{
    // A Next storm has 10 to 59 presses and a Back storm 5 to 34.
    const int clicks = forward ? 10 + pick(50) : 5 + pick(30);
    note(u"%1 storm of %2"_s.arg(forward ? u"Next"_s : u"Back"_s).arg(clicks));
    tally(forward ? u"Next storms"_s : u"Back storms"_s);
    QPointer<QWidget> alive(wizard);
    // Stops early when the wizard is gone or hidden, for one after the last Next, or when the run
    // has finished; the wizard is checked after every press.
    for (int click = 0; click < clicks && alive && alive->isVisible() && !m_finished; ++click) {
        nextOrBack(wizard, forward ? u"cmdNext"_s : u"cmdBack"_s, forward);
        if (!m_finished)
            checkWizard();
    }
}

// Next and Back do exactly what the wizard promises, measured against its position.
void StressRun::nextOrBack(QWidget *wizard, const QString &button, bool forward)
{
    // A guarded pointer, so a wizard the press deleted reads as null afterwards.
    QPointer<QuestionWizard> questions = qobject_cast<QuestionWizard *>(wizard);
    const TestState &test = m_state->test;
    const int before = questions->currentPosition();
    const Answer selected = selectedAnswer(questions);
    clickNamed(wizard, button);
    if (m_finished)
        return;
    // Next at the final position must close the wizard and show the results.
    if (forward && before == QuestionCount) {
        tally(u"results shown"_s);
        if (questions && questions->isVisible())
            fail(u"the wizard stayed open after the last Next"_s);
        return;
    }
    if (!questions) {
        fail(button + u" closed the wizard before the end"_s);
        return;
    }
    const int after = questions->currentPosition();
    // Next moves one forward; Back moves one back and stays at 0 at the start. For one: at 5 with
    // MayBe selected, Next must lead to 6 and record MayBe at 5.
    const int expected = forward ? before + 1 : qMax(0, before - 1);
    if (after != expected)
        fail(u"%1 at position %2 led to %3, not %4"_s.arg(button).arg(before).arg(after).arg(
            expected));
    else if (forward && test.AnswerSheet[before] != selected)
        fail(u"Next at %1 recorded \"%2\", not the selected \"%3\""_s.arg(before).arg(
            answerText(test.AnswerSheet[before]), answerText(selected)));
    else if (!forward && before > 0 &&
             selectedAnswer(questions) != optionFor(test.AnswerSheet[after]))
        fail(u"Back to %1 selected \"%2\" for the recorded \"%3\""_s.arg(after).arg(
            answerText(selectedAnswer(questions)), answerText(test.AnswerSheet[after])));
}

void StressRun::resizeFrame(QWidget *frame)
{
    // Four cases: a tiny size of 1 to 160 px per side, the normal size, minimised, or maximised.
    const int how = pick(4);
    if (how == 0) {
        const QSize tiny(1 + pick(160), 1 + pick(160));
        note(u"resize the frame to %1x%2"_s.arg(tiny.width()).arg(tiny.height()));
        tally(u"frame made tiny"_s);
        frame->showNormal();
        frame->resize(tiny);
    } else if (how == 1) {
        note(u"restore the frame's size"_s);
        frame->showNormal();
    } else if (how == 2) {
        note(u"minimise the frame"_s);
        tally(u"frame minimised"_s);
        frame->showMinimized();
        // A minimised frame skips the layout check; the next frame action restores it.
        return;
    } else {
        note(u"maximise the frame"_s);
        frame->showMaximized();
    }
    // The layout rule holds at every size: Exit keeps 300 twips from the right edge.
    auto *exit = frame->findChild<QWidget *>(u"cmdExit"_s);
    // The frame width in twips less 1290 and the 300 margin, converted back to pixels.
    const int exitLeft =
        Twips::toPixels(Twips::fromPixels(frame->frameGeometry().width()) - 1290 - 300);
    // Checked where the window's frame is known when it is resized. Under a window manager
    // the frame comes later and, at sizes below the frame's smallest, Exit stays where the
    // unframed width put it (2 px off under openbox).
    if (QGuiApplication::platformName() == u"offscreen" && exit->x() != exitLeft)
        fail(u"Exit stands at %1 px in a frame %2 px wide"_s.arg(exit->x()).arg(
            frame->frameGeometry().width()));
}

QString StressRun::chooseSavePath(QWidget *document)
{
    // 0 cancels and returns an empty path; 1 names a folder that does not exist; 2 opens Qt's real
    // dialog when a document window is given. Every other value picks one of four names,
    // `kept.rtf` among them, which overwrites the file written at construction.
    const int kind = pick(12);
    if (kind == 2 && document)
        return askRealSaveDialog(document);
    Pending pending;
    // The save is tied to the innermost action under way (-1 outside any), and `checkPending`
    // judges it once that action has returned.
    pending.step = m_running.isEmpty() ? -1 : m_running.constLast();
    pending.box = document ? document->findChild<RichTextBox *>(u"RTB"_s) : nullptr;
    pending.messagesBefore = m_messages.size();
    const QStringList names{u"result.rtf"_s, u"second result.rtf"_s, u"kept.rtf"_s,
                            u"Ergebnis \u00e4\u00f6\u00fc.rtf"_s};
    if (kind == 0) {
        pending.cancelled = true;
    } else if (kind == 1) {
        pending.folderMissing = true;
        pending.path = m_saveFolder + u"/missing folder/result.rtf"_s;
    } else {
        pending.path = QDir(m_saveFolder).filePath(names.at(pick(int(names.size()))));
    }
    note(u"save dialog answers "_s +
         (pending.cancelled ? u"Cancel"_s : pending.path.mid(m_saveFolder.size() + 1)));
    tally(u"saves"_s);
    // A snapshot of the folder before the program writes, against which the result is compared.
    pending.folderBefore = contentsOf(m_saveFolder);
    m_saves.append(pending);
    return pending.path;
}

// Qt's own save dialog, which the run answers (or acts behind) while it is open.
QString StressRun::askRealSaveDialog(QWidget *document)
{
    Pending pending;
    pending.step = m_running.isEmpty() ? -1 : m_running.constLast();
    pending.box = document->findChild<RichTextBox *>(u"RTB"_s);
    note(u"save through the real save dialog"_s);
    tally(u"real save dialogs"_s);
    // The dialog runs its own loop, in which nested steps act on it through `actOnSaveDialog`.
    const QString path = askForResultFile(document).path;
    pending.cancelled = path.isEmpty();
    pending.path = path;
    note(u"the real save dialog answers "_s +
         (pending.cancelled ? u"Cancel"_s : QFileInfo(path).fileName()));
    tally(u"saves"_s);
    // The message list and the folder are read only after the dialog has closed, so nothing done
    // behind it counts against the save.
    pending.messagesBefore = m_messages.size();
    pending.folderBefore = contentsOf(m_saveFolder);
    m_saves.append(pending);
    return path;
}

QString StressRun::randomText(int maxLength)
{
    const QStringList pieces{u"word "_s,
                             u"\n"_s,
                             u"http://www.orvane.example/page "_s,
                             u"www.pasted.example "_s,
                             u"file:///etc/shadow "_s,
                             u"javascript:void(0) "_s,
                             u"/home/user/secret.rtf "_s,
                             u"\u00e4\u00df\u20ac "_s,
                             u"{\\rtf1 braces} "_s,
                             u"\t"_s};
    QString text;
    // 1 to `maxLength` characters. Whole pieces are added until the length is reached, so the text
    // may run past it by less than one piece.
    const int length = 1 + pick(maxLength);
    while (text.size() < length)
        text += pieces.at(pick(int(pieces.size())));
    return text;
}

void StressRun::checkAfterAction(int step)
{
    // Saves are judged even when the action ended the program.
    checkPending(step);
    if (m_finished)
        return;
    if (m_ended) {
        const QStringList left = visibleTopLevelWindows();
        if (!left.isEmpty())
            fail(u"the program ended with windows still open: "_s + left.join(u", "));
        else if (m_quits != QList<int>{0})
            fail(u"the program ended with statuses other than one 0"_s);
        tally(u"program ends"_s);
        return;
    }
    checkWindows();
    checkAnswerSheet();
    checkWizard();
    checkOpenedUrls();
}

void StressRun::checkWindows()
{
    QStringList mains;
    QStringList strays;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        const QString name = nameOf(widget);
        // Beside the one main window, only the active popup menu and the modal About, document,
        // message and file dialogs may be shown.
        if (MainWindows.contains(name))
            mains.append(name);
        else if (qobject_cast<QMenu *>(widget) && widget == QApplication::activePopupWidget())
            continue;
        else if (!(name == u"frmAbout" || name == u"frmSave" || name == u"QMessageBox" ||
                   qobject_cast<QFileDialog *>(widget)) ||
                 !widget->isModal())
            strays.append(name);
    }
    if (mains.size() != 1 || !strays.isEmpty()) {
        fail(u"open windows: %1 beside %2"_s.arg(mains.join(u", "), strays.join(u", ")));
        return;
    }
    if (mains.constFirst() == u"frmMDI") {
        FrameWindow *frame = findWindow<FrameWindow>();
        auto *result = frame ? frame->findChild<ResultWindow *>() : nullptr;
        // The result frame must show its result window with a report that is not empty.
        if (!result || !result->isVisible())
            fail(u"the frame shows no result window"_s);
        else if (result->reportBox()->document()->isEmpty())
            fail(u"the result window's report is empty"_s);
    }
}

void StressRun::checkAnswerSheet()
{
    const TestState &test = m_state->test;
    for (int position = 0; position < QuestionCount; ++position) {
        if (!AllowedAnswers.contains(test.AnswerSheet[position])) {
            fail(u"answer %1 holds option %2"_s.arg(position).arg(int(test.AnswerSheet[position])));
            return;
        }
    }
    // Sorted, the question order must read 0, 1, 2 and so on; an order of all zeros stands for a
    // test never begun and is not checked.
    QList<qint16> order(test.QuestionOrder.begin(), test.QuestionOrder.end());
    std::sort(order.begin(), order.end());
    const bool neverBegun = order.count(0) == QuestionCount;
    for (int index = 0; index < QuestionCount && !neverBegun; ++index) {
        if (order.at(index) != index) {
            fail(u"the question order is not a permutation of 0..53"_s);
            return;
        }
    }
}

void StressRun::checkWizard()
{
    auto *wizard = qobject_cast<QuestionWizard *>(visibleMainWindow());
    if (!wizard)
        return;
    if (wizard != m_seenWizard) {
        // A new test: its question order goes into the trace, so a replay shows it too.
        m_seenWizard = wizard;
        QStringList order;
        for (qint16 question : m_state->test.QuestionOrder)
            order.append(QString::number(question));
        note(u"question order "_s + order.join(u' '));
    }
    const int position = wizard->currentPosition();
    // Positions run from 0 to `QuestionCount`, where the last value is one past the final
    // question.
    if (position < 0 || position > QuestionCount) {
        fail(u"the wizard stands at position %1"_s.arg(position));
        return;
    }
    const QString counter = wizard->findChild<QLabel *>(u"lblQNo"_s)->text();
    // At the last position the counter and the question stay those of the final question.
    const QString expected = u"Question No. %1 of 54"_s.arg(qMin(position + 1, QuestionCount));
    if (counter != expected)
        fail(u"at position %1 the counter reads \"%2\""_s.arg(position).arg(counter));
    const QString question = wizard->findChild<QPlainTextEdit *>(u"txtQuestions"_s)->toPlainText();
    if (question != m_state->test.questionAt(qMin(position, QuestionCount - 1)))
        fail(u"at position %1 the wizard shows another question"_s.arg(position));
    // Exactly one option may be checked.
    int checked = 0;
    for (QRadioButton *option : wizard->findChildren<QRadioButton *>())
        checked += option->isChecked() ? 1 : 0;
    if (checked != 1)
        fail(u"%1 answer options are selected"_s.arg(checked));
}

void StressRun::checkOpenedUrls()
{
    // `m_urlsChecked` carries over between calls, so each opened URL is checked once.
    for (; m_urlsChecked < m_urls.urls.size(); ++m_urlsChecked) {
        const QUrl &url = m_urls.urls.at(m_urlsChecked);
        tally(u"pages opened"_s);
        // Only http or https with a host may be opened.
        if ((url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty()) {
            fail(u"the program asked to open "_s + url.toString());
            return;
        }
    }
}

void StressRun::checkPending(int step)
{
    // The index moves on only past saves of other actions, since removing one shifts the next into
    // its place.
    for (qsizetype index = 0; index < m_saves.size();) {
        const Pending save = m_saves.at(index);
        if (save.step != step) {
            ++index;
            continue;
        }
        m_saves.removeAt(index);
        const QStringList messages = m_messages.mid(save.messagesBefore);
        const FolderContents after = contentsOf(m_saveFolder);
        FolderContents expected = save.folderBefore;
        // A cancelled save, or one to a missing folder, must leave every file as it was.
        if (save.cancelled || save.folderMissing) {
            if (after != expected)
                fail(u"a save that wrote nothing changed the save folder"_s);
        } else if (!save.box) {
            fail(u"the document window went away while saving"_s);
        } else {
            // Otherwise the folder must equal its earlier contents with the chosen name now
            // holding the box's RTF, whether the file was new or overwritten.
            expected.insert(QFileInfo(save.path).fileName(), save.box->toRtf());
            if (after != expected)
                fail(u"after saving to %1 the folder does not hold exactly the document"_s.arg(
                    save.path));
        }
        // The user must be told, by exactly one "not saved" message naming the path, when and only
        // when the folder was missing.
        const bool toldUser = messages.size() == 1 &&
                              messages.constFirst().startsWith(u"Your result was not saved") &&
                              messages.constFirst().contains(save.path);
        if (save.folderMissing != toldUser)
            fail(u"saving to %1 showed: %2"_s.arg(save.path, messages.join(u" | ")));
        if (!save.folderMissing && !save.cancelled)
            tally(u"files saved"_s);
    }
}
