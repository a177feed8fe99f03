// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/translations.h"
#include "engine/appidentity.h"
#include "widgets/keyboardaccess.h"
#include "widgets/programlook.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

// The exit status for a command line the program does not take, as other command-line
// programs use it.
constexpr int UsageError = 2;

// The program itself takes no arguments: with some, it only answers --help and --version
// or refuses them, and never opens a window, so this works without a display.
int answerCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(programFileName());
    QCoreApplication::setApplicationVersion(programVersion());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        programName() + QStringLiteral(", a personality test on the Rizuvizur typology.\n"
                                       "Started without arguments, it opens its welcome window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);

    QString error = QStringLiteral("This program takes no arguments.");
    if (!parser.parse(QCoreApplication::arguments())) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return EXIT_SUCCESS;
    } else if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(error), qPrintable(parser.helpText()));
    return UsageError;
}

// Qt ends the process with a core dump when no window system can be reached (no
// display, a display that refuses us): while the application starts, such an end
// becomes a plain message and a failure status.
void refuseToStartWithoutDisplay(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    std::fprintf(stderr, "%s: cannot open a window: no display could be reached.\n%s\n",
                 qPrintable(programFileName()), qPrintable(text));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1)
        return answerCommandLine(argc, argv);
    prepareProgramLook();
    const QtMessageHandler previousHandler = qInstallMessageHandler(refuseToStartWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    QCoreApplication::setApplicationName(programFileName());
    QCoreApplication::setOrganizationName(programFileName());
    QCoreApplication::setApplicationVersion(programVersion());
    // Before any window: the update reminder may already ask while the first one loads.
    installTranslations();
    KeyboardAccess::keepAccessKeysOffTheMenuBar();
    // Ties the windows to the installed menu entry (docks, Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvane.RoDezizovizIzuvaded"));
    Program program;
    // A refused second copy has already shown its message and ended.
    if (!program.startProgram())
        return EXIT_SUCCESS;
    return QApplication::exec();
}
