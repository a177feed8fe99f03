// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// Takes a picture of every window of the program, its message boxes and its menus, in
// the language of the environment (LANG, LANGUAGE ...), as a user sees them on a real X
// display: the pictures come from the X server (ImageMagick's import), window frame
// included. scripts/screenshots.sh runs it under Xvfb with a window manager; a
// translator looks at the pictures for captions that do not fit their controls.
//
// Usage: rdz_screenshots <folder>

#include "app/program.h"
#include "app/translations.h"
#include "engine/appidentity.h"
#include "engine/settingsstore.h"
#include "widgets/programlook.h"
#include "widgets/resultfiledialog.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/welcomewindow.h"

#include "findwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QDir folder;
int failures = 0;

void complain(const QString &what)
{
    std::fprintf(stderr, "rdz_screenshots: %s\n", qPrintable(what));
    ++failures;
}

// Lets the windows lay themselves out and paint, and the window manager place them.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}

void runImport(const QStringList &arguments, const QString &name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (QProcess::execute(QStringLiteral("import"), arguments + QStringList{path}) != 0)
        complain(QStringLiteral("no picture of ") + name);
}

// The window with the frame the window manager gives it.
void shoot(QWidget *window, const QString &name)
{
    settle();
    runImport({QStringLiteral("-frame"), QStringLiteral("-window"),
               QString::number(window->window()->winId())},
              name);
}

// The screen, or the part of it given: open menus are windows of their own.
void shootScreen(const QString &name, const QRect &area = QRect())
{
    settle();
    QStringList arguments{QStringLiteral("-window"), QStringLiteral("root")};
    if (area.isValid())
        arguments << QStringLiteral("-crop")
                  << QStringLiteral("%1x%2+%3+%4")
                         .arg(area.width())
                         .arg(area.height())
                         .arg(area.x())
                         .arg(area.y());
    runImport(arguments, name);
}

template <typename T = QWidget> T *child(QWidget *parent, const QString &name)
{
    T *found = parent ? parent->findChild<T *>(name) : nullptr;
    if (!found) {
        complain(QStringLiteral("no ") + name + QStringLiteral(" in ") +
                 (parent ? QString::fromLatin1(parent->metaObject()->className()) + u' ' +
                               parent->objectName()
                         : QStringLiteral("no window")));
        std::exit(EXIT_FAILURE);
    }
    return found;
}

// Runs the action on the next modal dialog that opens (one that is not up already).
void onNextDialog(const std::function<void(QWidget *)> &action)
{
    auto *timer = new QTimer;
    const QWidget *before = QApplication::activeModalWidget();
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, before, action] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == before || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

void shootAndClose(QWidget *dialog, const QString &name)
{
    shoot(dialog, name);
    if (auto *box = qobject_cast<QMessageBox *>(dialog); box && box->button(QMessageBox::No))
        box->button(QMessageBox::No)->click();
    else
        dialog->close();
}

void shootMenu(QWidget *window, const QString &menuName, const QString &name)
{
    auto *menu = child<QMenu>(window, menuName);
    auto *bar = window->findChild<QMenuBar *>();
    // Under its entry, from the edge the language reads from, as a click opens it.
    const QRect entry = bar->actionGeometry(menu->menuAction());
    menu->popup(bar->mapToGlobal(bar->isRightToLeft()
                                     ? entry.bottomRight() - QPoint(menu->sizeHint().width() - 1, 0)
                                     : entry.bottomLeft()));
    settle();
    shootScreen(name, window->frameGeometry().united(menu->geometry()));
    menu->hide();
}

// The result document and what it can show: the save dialog, and the messages of a
// failed save and of a print without a printer.
void shootDocument(QWidget *document)
{
    shoot(document, QStringLiteral("document"));
    onNextDialog([](QWidget *dialog) { shootAndClose(dialog, QStringLiteral("save-dialog")); });
    child<QPushButton>(document, QStringLiteral("cmdSave"))->click();
    {
        const ScopedSaveFileChooser missingFolder(
            [](QWidget *) { return folder.filePath(QStringLiteral("missing/result.rtf")); });
        onNextDialog([](QWidget *box) { shootAndClose(box, QStringLiteral("save-failed")); });
        child<QPushButton>(document, QStringLiteral("cmdSave"))->click();
    }
    onNextDialog([](QWidget *box) { shootAndClose(box, QStringLiteral("print-failed")); });
    child<QPushButton>(document, QStringLiteral("cmdPrint"))->click();
    document->close();
}

} // namespace

int main(int argc, char *argv[])
{
    // As the program's main() does.
    prepareProgramLook();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(programFileName());
    QCoreApplication::setOrganizationName(programFileName());
    installTranslations();
    if (argc != 2) {
        std::fprintf(stderr, "usage: rdz_screenshots <folder>\n");
        return EXIT_FAILURE;
    }
    folder = QDir(QString::fromLocal8Bit(argv[1]));

    // A reminder shown long ago, so that the update reminder asks at start-up.
    QSettings settings = settingsStore();
    settings.setValue(QStringLiteral("Settings/LastReminder"), QStringLiteral("2000-01-01"));
    settings.sync();

    ProgramState state;
    Program program(state, [](int) {});
    onNextDialog([](QWidget *box) { shootAndClose(box, QStringLiteral("update-reminder")); });
    if (!program.startProgram())
        return EXIT_FAILURE;
    WelcomeWindow *welcome = findWindow<WelcomeWindow>();
    shoot(welcome, QStringLiteral("welcome"));
    shootMenu(welcome, QStringLiteral("mnuFile"), QStringLiteral("welcome-file-menu"));
    shootMenu(welcome, QStringLiteral("mnuHelp"), QStringLiteral("welcome-help-menu"));
    onNextDialog([](QWidget *about) { shootAndClose(about, QStringLiteral("about")); });
    child<QAction>(welcome, QStringLiteral("mnuAbout"))->trigger();

    child<QPushButton>(welcome, QStringLiteral("cmdTest"))->click();
    settle();
    QWidget *wizard = findWindow<QuestionWizard>();
    shoot(wizard, QStringLiteral("wizard"));
    shootMenu(wizard, QStringLiteral("mnuFile"), QStringLiteral("wizard-file-menu"));
    shootMenu(wizard, QStringLiteral("mnuHelp"), QStringLiteral("wizard-help-menu"));
    auto *next = child<QPushButton>(wizard, QStringLiteral("cmdNext"));
    for (int position = 0; position < 54; ++position) {
        child<QRadioButton>(wizard, QStringLiteral("optAnswer_%1").arg(position % 3))->click();
        next->click();
    }
    shoot(wizard, QStringLiteral("wizard-last"));
    next->click();
    settle();

    FrameWindow *frame = findWindow<FrameWindow>();
    shootScreen(QStringLiteral("result"));
    shootMenu(frame, QStringLiteral("mnuFile"), QStringLiteral("result-file-menu"));
    shootMenu(frame, QStringLiteral("mnuHelp"), QStringLiteral("result-help-menu"));
    // The frame asks for the document through a queued call: wait until it has been
    // shown and closed, or the next message box would be taken for it.
    bool documentShot = false;
    onNextDialog([&documentShot](QWidget *document) {
        shootDocument(document);
        documentShot = true;
    });
    child<QPushButton>(frame, QStringLiteral("cmdSave"))->click();
    QDeadlineTimer patience(30000);
    while (!documentShot && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (!documentShot)
        complain(QStringLiteral("the result document did not open"));

    // A second copy while this one runs.
    ProgramState secondState;
    Program second(secondState, [](int) {});
    onNextDialog([](QWidget *box) { shootAndClose(box, QStringLiteral("already-running")); });
    second.startProgram();

    program.endProgram();
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
