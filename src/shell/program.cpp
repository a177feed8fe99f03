#include "shell/program.h"

#include "screens/frmresult.h"
#include "shell/frmabout.h"
#include "shell/frmmain.h"
#include "shell/frmmdi.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

Program::Program(Quit quit) : m_quit(std::move(quit))
{
    if (!m_quit)
        m_quit = [](int status) { QCoreApplication::exit(status); };
}

Program::~Program()
{
    delete m_frame.data();
    delete m_welcome.data();
}

bool Program::StartProgram()
{
    if (!takeInstanceLock()) {
        showAlreadyRunning();
        endProgram();
        return false;
    }
    m_state.random.seedFromClock();
    m_welcome = FrmMain::load(m_state, *this);
    // Once per run, before the window is first drawn.
    m_welcome->rotateOffers(m_state.random);
    m_welcome->show();
    return true;
}

bool Program::takeInstanceLock()
{
    // The runtime folder belongs to this user alone, so other users' copies never count.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_instanceLock =
        std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("rodezizoviz.lock")));
    // Only a living holder counts: a copy that crashed or was killed leaves a stale lock.
    m_instanceLock->setStaleLockTime(0);
    if (m_instanceLock->tryLock(0))
        return true;
    // A lock that cannot be written at all says nothing about another copy: start anyway.
    const bool anotherRuns = m_instanceLock->error() == QLockFile::LockFailedError;
    m_instanceLock.reset();
    return !anotherRuns;
}

void Program::showAlreadyRunning()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("RO Dezizoviz Izuvaded"),
                    QStringLiteral("Application is already running"), QMessageBox::Ok);
    box.exec();
}

void Program::StartAgain()
{
    showWelcomeWindow();
    if (m_frame)
        m_frame->closeForStartAgain();
}

void Program::showWelcomeWindow()
{
    if (!m_welcome)
        m_welcome = FrmMain::load(m_state, *this);
    m_welcome->show();
}

FrmMDI *Program::frame() const
{
    return m_frame;
}

FrmMain *Program::welcomeWindow() const
{
    return m_welcome;
}

FrmMDI *Program::loadFrame()
{
    if (!m_frame)
        m_frame = new FrmMDI(*this);
    return m_frame;
}

FrmResult *Program::resultWindow()
{
    return loadFrame()->resultWindow();
}

void Program::showResultWindow()
{
    FrmMDI *frame = loadFrame();
    frame->resultWindow()->show();
    frame->showFrame();
}

void Program::showFrame()
{
    loadFrame()->showFrame();
}

void Program::showAbout(QWidget *over)
{
    auto *about = new FrmAbout(over);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}

void Program::endProgram()
{
    endProgramFrom(nullptr);
}

void Program::frameClosed(FrmMDI *frame, bool endsProgram)
{
    if (m_frame == frame)
        m_frame = nullptr;
    if (endsProgram)
        endProgramFrom(frame);
}

void Program::endProgramFrom(QWidget *closing)
{
    // Closing a window may lead here again (its own close ends the program): the end runs once.
    if (m_ending)
        return;
    m_ending = true;
    closeOpenWindows(closing);
    syncSettings();
    m_instanceLock.reset();
    m_ended = true;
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
    const QString app = QCoreApplication::applicationName();
    QSettings(QSettings::IniFormat, QSettings::UserScope, app, app).sync();
}
