// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// True when the whole text matches the pattern; "." also matches line ends.
bool matchesWhole(const QString &pattern, const QString &text)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    return expression.isValid() && expression.match(text).hasMatch();
}

} // namespace

// Runs the built program with a command line, the way a user does in a terminal, but with
// no display at all: an answer that needed a window would end in a crash here.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
};

void CommandLineTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // pattern for all of standard output
    QTest::addColumn<QString>("errors"); // pattern for all of standard error

    const QString usage = uR"(Usage: (\S*/)?rodezizoviz \[options\]\n.*)"
                          uR"(\n  -h, --help +Show this help and exit\.\n)"
                          uR"(  -v, --version +Show the version and exit\.\n)"_s;
    const QString version = uR"(rodezizoviz 1\.95\n)"_s;
    const auto refused = [&usage](const QString &message) -> QString {
        return uR"(rodezizoviz: )"_s + message + uR"(\n\n)"_s + usage;
    };

    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{u"-v"_s} << 0 << version << QString();
    QTest::newRow("--bogus") << QStringList{u"--bogus"_s} << 2 << QString()
                             << refused(uR"(Unknown option 'bogus'\.)"_s);
    QTest::newRow("extra positional") << QStringList{u"results.rtf"_s} << 2 << QString()
                                      << refused(uR"(Unexpected argument 'results\.rtf'\.)"_s);
    QTest::newRow("--version with a positional")
        << QStringList{u"--version"_s, u"now"_s} << 2 << QString()
        << refused(uR"(Unexpected argument 'now'\.)"_s);
    QTest::newRow("Qt's own -platform") << QStringList{u"-platform"_s, u"offscreen"_s} << 2
                                        << QString() << refused(uR"(Unknown options?: .*?\.)"_s);
    // Without arguments it opens its window, which needs a display: a message, no core dump.
    QTest::newRow("no arguments")
        << QStringList{} << 1 << QString()
        << uR"((.*\n)?rodezizoviz: cannot open a window: no display could )"
           uR"(be reached\.\n.*)"_s;
    QTest::newRow("end of options alone") << QStringList{u"--"_s} << 2 << QString()
                                          << refused(uR"(This program takes no arguments\.)"_s);
}

void CommandLineTest::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    environment.insert(u"XDG_CONFIG_HOME"_s, home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RDZ_PROGRAM_FILE), arguments);
    QVERIFY(program.waitForFinished(30000));

    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status,
             qPrintable(u"exit status %1\n"_s.arg(program.exitCode()) + out + err));
    QVERIFY2(matchesWhole(output, out), qPrintable(u"standard output:\n"_s + out));
    QVERIFY2(matchesWhole(errors, err), qPrintable(u"standard error:\n"_s + err));
    // It never got as far as the welcome window, whose first load stores the reminder date.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
