// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "access/keyboardaccess.h"
#include "access/keyboardlayouts.h"
#include "app/program.h"
#include "app/translations.h"
#include "engine/appidentity.h"
#include "widgets/programlook.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The exit status for a command line the program does not take, as other command-line
// programs use it.
constexpr int UsageError = 2;

// Qt's own options, which QApplication takes out of the command line as it starts:
// those followed by a value, then those that stand alone.
const char *const QtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "geometry",
                                      "qwindowtitle",
                                      "title",
                                      "qwindowicon",
                                      "icon",
                                      "session",
                                      "display",
                                      "name",
                                      "visual",
                                      "style",
                                      "stylesheet",
                                      "qmljsdebugger"};
const char *const QtFlagOptions[] = {"reverse", "testability", "widgetcount", "dograb", "nograb"};

// Writes the text to standard output: 0, or the error number when it could not be
// written whole, such as on a full disk or a closed output.
int writeOut(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        return errno != 0 ? errno : EIO;
    return 0;
}

// The program's options and Qt's own, with their descriptions in the language installed.
struct CommandLine
{
    CommandLine()
    {
        // Qt's options are words after one dash (-platform, -style=fusion).
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        //: The first lines of the help the program prints for --help in a terminal; %1 is
        //: the program's name.
        parser.setApplicationDescription(
            QCoreApplication::translate("CommandLine",
                                        "%1, a personality test on the Rizuvizur typology.\n"
                                        "Started without arguments, it opens its welcome window.\n"
                                        "Qt's standard options (-platform, -style, -reverse, "
                                        "-display, ...) are taken as by every Qt program.")
                .arg(programName()));
        parser.addOption(help);
        parser.addOption(version);
        for (const char *name : QtValueOptions) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setValueName(QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char *name : QtFlagOptions) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }

    QCommandLineParser parser;
    const QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        //: Beside --help in the help the program prints in a terminal.
        QCoreApplication::translate("CommandLine", "Show this help and exit.")};
    const QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        //: Beside --version in the help the program prints in a terminal.
        QCoreApplication::translate("CommandLine", "Show the version and exit.")};
};

// The program itself takes no arguments beyond Qt's own options: with others, it only
// answers --help and --version or refuses them, and never opens a window, so this works
// without a display. Returns the exit status, or nothing when the program is to start.
std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    {
        CommandLine commandLine;
        const QCommandLineParser &parser = commandLine.parser;
        const bool parsed = commandLine.parser.parse(arguments);
        if (parsed && parser.positionalArguments().isEmpty() && !parser.isSet(commandLine.help) &&
            !parser.isSet(commandLine.version) && !arguments.contains(QStringLiteral("--")))
            return std::nullopt;
    }

    // The help's usage line names the program as it was started.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(programFileName());
    QCoreApplication::setApplicationVersion(programVersion());
    // The answer speaks the user's language, Qt's "Usage:" and "Options:" included.
    installTranslations();
    CommandLine commandLine;
    QCommandLineParser &parser = commandLine.parser;
    const bool parsed = parser.parse(arguments);
    QString error = QCoreApplication::translate("CommandLine", "This program takes no arguments.");
    if (!parsed) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        //: %1 is the argument as it was given.
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(commandLine.help) || parser.isSet(commandLine.version)) {
        // The version is the same in every language, for scripts that read it.
        const QString answer = parser.isSet(commandLine.help)
                                   ? parser.helpText()
                                   : QCoreApplication::applicationName() + u' ' +
                                         QCoreApplication::applicationVersion() + u'\n';
        const int error = writeOut(answer);
        if (error == 0)
            return EXIT_SUCCESS;
        std::fprintf(stderr, "%s: could not write the answer: %s\n", qPrintable(programFileName()),
                     qPrintable(qt_error_string(error)));
        return EXIT_FAILURE;
    }
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(error), qPrintable(parser.helpText()));
    return UsageError;
}

// A standard stream the program was started without (closed by the caller) is given
// /dev/null opened for reading: no file the program opens later then takes its number
// and receives what was meant for the stream, and a write to it fails as it should.
void holdClosedStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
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
    holdClosedStandardStreams();
    if (argc > 1) {
        if (const std::optional<int> answered = answerCommandLine(argc, argv))
            return *answered;
    }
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
    KeyboardLayouts::followKeyPlaces();
    // Ties the windows to the installed menu entry (docks, Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvane.RoDezizovizIzuvaded"));
    ProgramState state;
    Program program(state);
    // A refused second copy has already shown its message and ended.
    if (!program.startProgram())
        return EXIT_SUCCESS;
    return QApplication::exec();
}
