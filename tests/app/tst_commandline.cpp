// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// True when the whole text matches the pattern; "." also matches line ends.
bool matchesWhole(const QString &pattern, const QString &text)
{
    // The anchored pattern must cover the whole text, not just part of it, and letting "." match
    // line ends lets ".*" skip over several lines of help text; an empty pattern, as the QString()
    // columns give, therefore matches only empty output.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    // A pattern that does not compile counts as no match, so a mistyped row fails its check
    // instead of passing.
    return expression.isValid() && expression.match(text).hasMatch();
}

} // namespace

// Runs the built program with a command line, the way a user does in a terminal, but with
// no display at all: an answer that needed a window would end in a crash here.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data function fills the table whose rows the test of the same name then runs one by
    // one.
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void answersInTheUsersLanguage_data();
    void answersInTheUsersLanguage();
};

// Where the program's standard output goes.
enum class Output
{
    // Standard output is read back through QProcess.
    Captured,
    FullDisk, // /dev/full: every write fails with "No space left on device"
    // The program starts with descriptor 1 not open at all.
    Closed,
};
// Lets the QTest table carry Output values in its "to" column.
Q_DECLARE_METATYPE(Output)

void CommandLineTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Output>("to");
    // 0 and 1 are the program's own exits; 2 is used for a refused command line.
    QTest::addColumn<int>("status");     // -1: it starts and runs until it is stopped
    QTest::addColumn<QString>("output"); // pattern for all of standard output
    QTest::addColumn<QString>("errors"); // pattern for all of standard error

    // The program name may carry any directory before it, and " +" allows any padding before each
    // option's text; everything between the first line and the option list is skipped.
    const QString usage = uR"(Usage: (\S*/)?rodezizoviz \[options\]\n.*)"
                          uR"(\n  -h, --help +Show this help and exit\.\n)"
                          uR"(  -v, --version +Show the version and exit\.\n)"_s;
    const QString version = uR"(rodezizoviz 1\.95\n)"_s;
    // A refusal is the message, a blank line, then the full usage, all on standard error.
    const auto refused = [&usage](const QString &message) -> QString {
        return uR"(rodezizoviz: )"_s + message + uR"(\n\n)"_s + usage;
    };
    // Lines may come before the message, such as Qt's own warnings, and after it.
    const QString noDisplay =
        uR"((.*\n)?rodezizoviz: cannot open a window: no display could be reached\.\n.*)"_s;
    const auto notWritten = [](const QString &why) -> QString {
        return uR"(rodezizoviz: could not write the answer: )"_s + why + uR"(\n)"_s;
    };
    const Output captured = Output::Captured;

    QTest::newRow("--help") << QStringList{u"--help"_s} << captured << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << captured << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{u"--version"_s} << captured << 0 << version
                               << QString();
    QTest::newRow("-v") << QStringList{u"-v"_s} << captured << 0 << version << QString();
    // With standard output sent to /dev/full nothing is captured; the failed write must be
    // reported on standard error with status 1.
    QTest::newRow("--help to a full disk")
        << QStringList{u"--help"_s} << Output::FullDisk << 1 << QString()
        << notWritten(uR"(No space left on device)"_s);
    QTest::newRow("--version to a full disk")
        << QStringList{u"--version"_s} << Output::FullDisk << 1 << QString()
        << notWritten(uR"(No space left on device)"_s);
    // A write to the closed descriptor fails with EBADF, whose text the row expects.
    QTest::newRow("--help to a closed output")
        << QStringList{u"--help"_s} << Output::Closed << 1 << QString()
        << notWritten(uR"(Bad file descriptor)"_s);
    QTest::newRow("--version to a closed output")
        << QStringList{u"--version"_s} << Output::Closed << 1 << QString()
        << notWritten(uR"(Bad file descriptor)"_s);
    QTest::newRow("--bogus") << QStringList{u"--bogus"_s} << captured << 2 << QString()
                             << refused(uR"(Unknown option 'bogus'\.)"_s);
    // A single dash with several letters is read as one option name, so the message names "bogus"
    // rather than a letter.
    QTest::newRow("-bogus, named whole") << QStringList{u"-bogus"_s} << captured << 2 << QString()
                                         << refused(uR"(Unknown option 'bogus'\.)"_s);
    QTest::newRow("a Qt option misspelt")
        << QStringList{u"-platforms"_s, u"offscreen"_s} << captured << 2 << QString()
        << refused(uR"(Unknown option 'platforms'\.)"_s);
    QTest::newRow("extra positional") << QStringList{u"results.rtf"_s} << captured << 2 << QString()
                                      << refused(uR"(Unexpected argument 'results\.rtf'\.)"_s);
    QTest::newRow("--version with a positional")
        << QStringList{u"--version"_s, u"now"_s} << captured << 2 << QString()
        << refused(uR"(Unexpected argument 'now'\.)"_s);
    // The Qt option is taken before --help is answered, so help still comes with status 0.
    QTest::newRow("a Qt option with --help")
        << QStringList{u"-reverse"_s, u"--help"_s} << captured << 0 << usage << QString();
    // Qt's own options are taken: the program goes on to open its window, which
    // needs a display (or a platform that needs none).
    QTest::newRow("Qt's own -platform")
        << QStringList{u"-platform"_s, u"offscreen"_s} << captured << -1 << QString() << QString();
    // These rows name a platform that needs no display, so the program keeps running and is
    // stopped by the test.
    QTest::newRow("Qt's own -platform with -style and -reverse")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s, u"-reverse"_s}
        << captured << -1 << QString() << QString();
    // Qt's options are taken, but the window still needs a display, so the run ends with status 1
    // and the message.
    QTest::newRow("Qt's own -reverse")
        << QStringList{u"-reverse"_s} << captured << 1 << QString() << noDisplay;
    QTest::newRow("Qt's own -style=fusion")
        << QStringList{u"-style=fusion"_s} << captured << 1 << QString() << noDisplay;
    QTest::newRow("Qt's own -display")
        << QStringList{u"-display"_s, u":65533"_s} << captured << 1 << QString() << noDisplay;
    // Without arguments it opens its window, which needs a display: a message, no core dump.
    QTest::newRow("no arguments") << QStringList{} << captured << 1 << QString() << noDisplay;
    // "--" with nothing after it is still refused, as the program takes no positional arguments.
    QTest::newRow("end of options alone") << QStringList{u"--"_s} << captured << 2 << QString()
                                          << refused(uR"(This program takes no arguments\.)"_s);
}

void CommandLineTest::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(Output, to);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // A fresh home and runtime directory for each row keeps the settings file the program may
    // write apart from the user's, and makes the final empty-directory check meaningful.
    QTemporaryDir home;
    QTemporaryDir runtime;
    QVERIFY(home.isValid() && runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variables and no platform named, no window system can be reached.
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    environment.insert(u"XDG_CONFIG_HOME"_s, home.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    if (to == Output::FullDisk)
        program.setStandardOutputFile(u"/dev/full"_s);
    // The shell's $0 is the program path and "$@" its arguments; ">&-" closes standard output
    // before exec, so the program itself starts with it closed.
    if (to == Output::Closed)
        program.start(u"sh"_s, QStringList{u"-c"_s, u"exec \"$0\" \"$@\" >&-"_s,
                                           QStringLiteral(RDZ_PROGRAM_FILE)} +
                                   arguments);
    else
        program.start(QStringLiteral(RDZ_PROGRAM_FILE), arguments);
    // The settings file under XDG_CONFIG_HOME, which the row's temporary home stands in for.
    const QString settings = home.filePath(u"rodezizoviz/rodezizoviz.ini"_s);
    // The wait ends as soon as the settings file exists or the program has quit; the state is read
    // before kill, which would make it NotRunning.
    if (status < 0) {
        // Its welcome window stores the reminder date as it loads.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(settings) || program.state() == QProcess::NotRunning, 30000);
        const bool running = program.state() == QProcess::Running;
        // Waiting after kill keeps the QProcess from being destroyed while its program still runs.
        program.kill();
        program.waitForFinished();
        QVERIFY2(running, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
        QVERIFY(QFileInfo::exists(settings));
        return;
    }
    // Up to 30 seconds for the program to end on its own.
    QVERIFY(program.waitForFinished(30000));

    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // A normal exit rules out a crash, such as an abort for lack of a display.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The message on failure shows the real status with both outputs, to tell which path the
    // program took.
    QVERIFY2(program.exitCode() == status,
             qPrintable(u"exit status %1\n"_s.arg(program.exitCode()) + out + err));
    QVERIFY2(matchesWhole(output, out), qPrintable(u"standard output:\n"_s + out));
    QVERIFY2(matchesWhole(errors, err), qPrintable(u"standard error:\n"_s + err));
    // It never got as far as the welcome window, whose first load stores the reminder date.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void CommandLineTest::answersInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("help"); // pattern for all of --help's output
    // Builds the whole --help pattern from the five translated parts.
    const auto help = [](const QString &usage, const QString &firstLine, const QString &options,
                         const QString &helpOption, const QString &versionOption) -> QString {
        // The first line of the description is matched and the rest of it skipped with ".*" up to
        // the blank line before the options.
        return usage + uR"( (\S*/)?rodezizoviz \[.+\]\n)"_s + firstLine + uR"(.*\n\n)"_s + options +
               uR"(\n  -h, --help +)"_s + helpOption + uR"(\n  -v, --version +)"_s + versionOption +
               uR"(\n)"_s;
    };
    // Qt's own words ("Usage:", "Options:") come from Debian's Qt translations.
    QTest::newRow("German") << u"de_DE.UTF-8"_s
                            << help(u"Aufruf:"_s,
                                    u"RO Dezizoviz Izuvaded, ein Persönlichkeitstest"_s,
                                    u"Optionen:"_s, u"Diese Hilfe anzeigen und beenden[.]"_s,
                                    u"Die Version anzeigen und beenden[.]"_s);
    QTest::newRow("Russian") << u"ru_RU.UTF-8"_s
                             << help(u"Использование:"_s,
                                     u"RO Dezizoviz Izuvaded — тест личности"_s, u"Параметры:"_s,
                                     u"Показать эту справку и выйти[.]"_s,
                                     u"Показать версию и выйти[.]"_s);
    // The usage word is framed by left-to-right marks, as the expected Arabic text carries them.
    QTest::newRow("Arabic") << u"ar_EG.UTF-8"_s
                            << help(u"\u200eالاستخدام:\u200e"_s,
                                    u"RO Dezizoviz Izuvaded، اختبار للشخصية"_s, u"خيارات:"_s,
                                    u"اعرض هذه المساعدة واخرج[.]"_s, u"اعرض الإصدار واخرج[.]"_s);
    // A language the program does not have: English throughout, Qt's words included.
    QTest::newRow("Swedish") << u"sv_SE.UTF-8"_s
                             << help(u"Usage:"_s, u"RO Dezizoviz Izuvaded, a personality test"_s,
                                     u"Options:"_s, u"Show this help and exit[.]"_s,
                                     u"Show the version and exit[.]"_s);
}

// --help speaks the user's language, whether or not the machine has the locale generated;
// --version reads the same in every language, for scripts.
void CommandLineTest::answersInTheUsersLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, help);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE would outrank LANG, so they are removed and LANG alone
    // picks the language.
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s,
                                u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, lang);
    // Each pair is an argument and the pattern for its whole output; the --version pattern is the
    // same for every language.
    for (const auto &[argument, pattern] :
         {std::pair{u"--help"_s, help}, {u"--version"_s, uR"(rodezizoviz 1\.95\n)"_s}}) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(RDZ_PROGRAM_FILE), {argument});
        QVERIFY(program.waitForFinished(30000));
        // Decoded as UTF-8, as every LANG value in the table names a UTF-8 locale, whatever the
        // test's own locale is.
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        // Both options must end normally with status 0 in every language; standard error is shown
        // if not.
        QVERIFY2(
            program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
            qPrintable(argument + u": "_s + QString::fromUtf8(program.readAllStandardError())));
        QVERIFY2(matchesWhole(pattern, out), qPrintable(argument + u":\n"_s + out));
    }
}

// The test itself runs without a window system, as do the programs it starts.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
