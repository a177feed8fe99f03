// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/program.h"

#include "app/updatereminder.h"
#include "engine/appidentity.h"
#include "engine/settingsstore.h"
#include "widgets/messagebox.h"
#include "windows/aboutbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultdocumentwindow.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include <QApplication>

#include <cstdio>

Program::Program(ProgramState &state, Quit quit, SeedSource seeds)
    : m_state(state), m_quit(std::move(quit)), m_seeds(std::move(seeds))
{
    if (!m_quit)
        m_quit = [](int status) { QCoreApplication::exit(status); };
    if (!m_seeds)
        m_seeds = clockSeed;
}

Program::~Program()
{
    delete m_frame.data();
    delete m_wizard.data();
    delete m_welcome.data();
}

bool Program::startProgram()
{
    switch (m_instanceLock.acquire()) {
    case InstanceLock::Outcome::HeldElsewhere:
        // Also for whoever started this copy from a terminal.
        std::fprintf(stderr, "%s: another copy is already running\n",
                     qPrintable(programFileName()));
        showAlreadyRunning();
        endProgram();
        return false;
    case InstanceLock::Outcome::NoPrivatePlace:
        std::fprintf(stderr, "%s: no private folder for the lock that keeps it to one copy\n",
                     qPrintable(programFileName()));
        MessageBox::information(
            nullptr, tr("There is no folder of yours alone where the program can note that it "
                        "runs, so it cannot make sure that only one copy runs. Set "
                        "XDG_RUNTIME_DIR or HOME to a folder of yours and start it again."));
        endProgram();
        return false;
    case InstanceLock::Outcome::Acquired:
    case InstanceLock::Outcome::Unwritable:
        break;
    }
    m_state.random.seed(m_seeds());
    m_welcome = loadWelcomeWindow();
    // Once per run, before the window is first drawn.
    m_welcome->rotateOffers(m_state.random);
    m_welcome->show();
    return true;
}

void Program::showAlreadyRunning()
{
    MessageBox::information(nullptr, tr("Application is already running"));
}

WelcomeWindow *Program::loadWelcomeWindow()
{
    auto *welcome = new WelcomeWindow;
    connect(welcome, &WelcomeWindow::testRequested, this, &Program::beginTest);
    // Boxes open from a queued call: the request (a menu entry chosen through the
    // accessibility interface, say) returns at once instead of waiting for the box to close.
    connect(
        welcome, &WelcomeWindow::aboutRequested, welcome, [this, welcome] { showAbout(welcome); },
        Qt::QueuedConnection);
    connect(welcome, &WelcomeWindow::closed, this, [this, welcome] { windowClosed(welcome); });
    // Refuses a close while the question order is drawn (eventFilter).
    welcome->installEventFilter(this);
    updateReminder(welcome);
    return welcome;
}

void Program::showWelcomeWindow()
{
    if (!m_welcome)
        m_welcome = loadWelcomeWindow();
    m_welcome->show();
}

void Program::beginTest()
{
    // A request that gets through during the draw, or reaches the closing window, opens
    // no second test.
    if (m_drawing || m_wizard || !m_welcome)
        return;
    // The welcome window keeps painting during the draw, but no click or key reaches it.
    m_drawing = true;
    beginNewTest(m_state, m_seeds(),
                 [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    m_drawing = false;
    auto *wizard = new QuestionWizard(m_state.test);
    connect(wizard, &QuestionWizard::answersFinished, this, [this, wizard] {
        // A click still queued for the closing wizard does not show the result twice.
        if (wizard != m_wizard)
            return;
        showResult();
        closeOnTheWay(wizard);
    });
    connect(
        wizard, &QuestionWizard::aboutRequested, wizard, [this, wizard] { showAbout(wizard); },
        Qt::QueuedConnection);
    connect(wizard, &QuestionWizard::closed, this, [this, wizard] { windowClosed(wizard); });
    m_wizard = wizard;
    wizard->show();
    closeOnTheWay(m_welcome);
}

void Program::showResult()
{
    scoreAnswers(m_state);
    FrameWindow *frame = loadFrame();
    m_result->presentResult(m_state);
    m_result->show();
    // Showing the frame brings the report to its top (returnedToDocument): writing it
    // left the caret at its end; the result stands at the area's top corner the language
    // reads from.
    frame->showFrame();
}

FrameWindow *Program::loadFrame()
{
    if (m_frame)
        return m_frame;
    auto *frame = new FrameWindow;
    auto *result = new ResultWindow;
    frame->setDocument(result);
    connect(frame, &FrameWindow::documentAreaResized, result, &ResultWindow::fitToArea);
    connect(frame, &FrameWindow::returnedToDocument, result, &ResultWindow::showReportFromTop);
    connect(
        frame, &FrameWindow::saveRequested, frame, [this] { saveResult(); }, Qt::QueuedConnection);
    connect(frame, &FrameWindow::startAgainRequested, this, &Program::startAgain);
    connect(
        frame, &FrameWindow::aboutRequested, frame,
        [this, frame] {
            QPointer<FrameWindow> alive(frame);
            if (!showAbout(frame))
                return;
            if (alive)
                frame->returnToDocument();
        },
        Qt::QueuedConnection);
    connect(frame, &FrameWindow::closed, this, [this, frame] { windowClosed(frame); });
    m_frame = frame;
    m_result = result;
    return frame;
}

void Program::saveResult()
{
    if (!m_frame || !m_result || !canOpenBoxOver(m_frame))
        return;
    QPointer<FrameWindow> frame(m_frame);
    auto *document = new ResultDocumentWindow(m_state, m_result->personalityDescription(), m_frame);
    document->setAttribute(Qt::WA_DeleteOnClose);
    document->exec();
    if (frame)
        frame->returnToDocument();
}

bool Program::canOpenBoxOver(const QWidget *window)
{
    // A request queued behind another, or behind the window's close, opens nothing.
    return window->isVisible() && !QApplication::activeModalWidget();
}

bool Program::showAbout(QWidget *over)
{
    if (!canOpenBoxOver(over))
        return false;
    auto *about = new AboutBox(over);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
    return true;
}

void Program::startAgain()
{
    if (m_frame && m_frame->hasOpenDialog())
        return;
    showWelcomeWindow();
    closeOnTheWay(m_frame);
}

void Program::endProgram()
{
    endProgramFrom(nullptr);
}

void Program::closeOnTheWay(QWidget *window)
{
    if (!window)
        return;
    m_closingOnTheWay = window;
    window->close();
    m_closingOnTheWay = nullptr;
}

void Program::windowClosed(QWidget *window)
{
    // The window is on its way out: the next step makes a new one.
    if (window == m_welcome)
        m_welcome = nullptr;
    else if (window == m_wizard)
        m_wizard = nullptr;
    else if (window == m_frame)
        m_frame = nullptr;
    // The welcome window closed other than by "Test Yourself Now", the wizard before the
    // hand-over, the frame other than by Start Again: the program ends.
    if (window != m_closingOnTheWay)
        endProgramFrom(window);
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    // A close asked while the question order is drawn waits for the wizard instead.
    if (m_drawing && event->type() == QEvent::Close && watched == m_welcome) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Program::endProgramFrom(QWidget *closing)
{
    // Closing a window may lead here again (its own close ends the program): the end runs once.
    if (m_ending)
        return;
    m_ending = true;
    closeOpenWindows(closing);
    syncSettings();
    m_instanceLock.release();
    Q_EMIT ended();
    m_quit(0);
}

void Program::closeOpenWindows(QWidget *closing)
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The window whose own close started the end is already on its way out.
        if (window != closing && (window->isVisible() || window == m_frame))
            windows.append(window);
    }
    // One after the other, each with its own closing handling; one that refuses
    // does not stop the others.
    for (const QPointer<QWidget> &window : windows) {
        if (window)
            window->close();
    }
}

void Program::syncSettings()
{
    settingsStore().sync();
}
