#pragma once

#include "engine/programstate.h"
#include "screens/shellaccess.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class FrmMDI;
class FrmMain;
class QLockFile;

// The program's run: start-up with the single-instance rule, the shell's windows
// and the end of the program. Owns the program-wide state.
class Program : public QObject, public ShellAccess
{
    Q_OBJECT
public:
    // quit ends the event loop with an exit status; tests pass their own.
    using Quit = std::function<void(int status)>;
    explicit Program(Quit quit = {});
    ~Program() override;

    ProgramState &state() { return m_state; }

    // Returns false when another instance already runs (after its message and
    // the end of this one).
    bool StartProgram();
    void StartAgain();

    bool hasEnded() const { return m_ended; }
    FrmMDI *frame() const;
    FrmMain *welcomeWindow() const;

    // ShellAccess
    FrmResult *resultWindow() override;
    void showResultWindow() override;
    void showFrame() override;
    void showAbout(QWidget *over) override;
    void endProgram() override;

Q_SIGNALS:
    void ended();

private:
    friend class FrmMDI;

    // The frame reports its own close; a close by StartAgain does not end the program.
    void frameClosed(FrmMDI *frame, bool endsProgram);
    void endProgramFrom(QWidget *closing);

    bool takeInstanceLock();
    void showAlreadyRunning();
    void showWelcomeWindow();
    FrmMDI *loadFrame();
    void closeOpenWindows(QWidget *closing);
    static void syncSettings();

    ProgramState m_state;
    Quit m_quit;
    bool m_ended = false;
    bool m_ending = false;
    std::unique_ptr<QLockFile> m_instanceLock;
    QPointer<FrmMDI> m_frame;
    QPointer<FrmMain> m_welcome;
};
