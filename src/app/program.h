// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "app/instancelock.h"
#include "engine/programstate.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class FrameWindow;
class QuestionWizard;
class ResultWindow;
class WelcomeWindow;
class QWidget;

// The program's run: start-up with the single-instance rule, every window and the
// way from one to the next, and the end of the program, on the program-wide state the
// application hands in.
class Program : public QObject
{
    Q_OBJECT
public:
    // quit ends the event loop with an exit status; tests pass their own.
    using Quit = std::function<void(int status)>;
    // Gives the seed of each random draw (the offers at start-up, each question order):
    // the clock unless a test or a replay fixes it.
    using SeedSource = std::function<quint64()>;
    explicit Program(ProgramState &state, Quit quit = {}, SeedSource seeds = {});
    ~Program() override;

    // Returns false when another instance already runs (after its message and
    // the end of this one).
    bool startProgram();
    // The welcome window again, in place of the frame; refused while a dialog of
    // the frame is open.
    void startAgain();
    // Closes every window and ends the program.
    void endProgram();
    // The hand-over after the last answer: scores the answer sheet and shows the
    // result in the frame.
    void showResult();

Q_SIGNALS:
    void ended();

private:
    WelcomeWindow *loadWelcomeWindow();
    void showWelcomeWindow();
    void beginTest();
    FrameWindow *loadFrame();
    void saveResult();
    // The About box, modal over the window; false when another box is open or the
    // window has gone.
    bool showAbout(QWidget *over);
    static bool canOpenBoxOver(const QWidget *window);
    // Closes a window on the program's way to the next one (the test begins, the result
    // shows, Start Again): that close does not end the program.
    void closeOnTheWay(QWidget *window);
    // Every close of a window comes here: the one the program made on its way goes on,
    // any other ends the program.
    void windowClosed(QWidget *window);
    bool eventFilter(QObject *watched, QEvent *event) override;

    void showAlreadyRunning();
    void endProgramFrom(QWidget *closing);
    void closeOpenWindows(QWidget *closing);
    static void syncSettings();

    ProgramState &m_state;
    Quit m_quit;
    SeedSource m_seeds;
    bool m_ending = false;
    // True while "Test Yourself Now" draws the question order.
    bool m_drawing = false;
    // The window the program is closing on its way to the next one.
    QWidget *m_closingOnTheWay = nullptr;
    InstanceLock m_instanceLock;
    QPointer<WelcomeWindow> m_welcome;
    QPointer<QuestionWizard> m_wizard;
    QPointer<FrameWindow> m_frame;
    QPointer<ResultWindow> m_result;
};
