// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// What a blind user hears: Debian's screen reader Orca runs on the private X display
// (CTest starts this test inside a D-Bus session of its own; the accessibility bus
// comes up on Orca's request), the real program runs beside it with its accessibility
// bridge on, keys go through the X server, and what Orca speaks is read from its debug
// log ("SPEECH OUTPUT:" lines). The rows in German and Arabic run Orca and the program in
// that locale, compiled into a folder of the test's own (LOCPATH), as a desktop of that
// language has it generated.
#include "app/translations.h"
#include "engine/questionbank.h"
#include "printspool.h"
#include "realprogram.h"
#include "scopedenvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <signal.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int SpeechTimeoutMs = 20000;

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(u"xdotool"_s, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Orca's own process, its home and its debug log. Orca writes the log through a
// terminal (util-linux's script): Python writes a file on a terminal line by line, but
// keeps a plain file's lines back in blocks of several kilobytes.
class Orca
{
public:
    ~Orca() { stop(); }

    // Empty on success, else why Orca did not come up. With a locale (de_DE.UTF-8), Orca
    // speaks its language, the locale found in RDZ_LOCALE_DIR.
    QString start(const QString &locale = {})
    {
        const QString orca = QStandardPaths::findExecutable(u"orca"_s);
        if (orca.isEmpty())
            return u"Orca is missing (Debian package orca)"_s;
        if (!m_home.isValid())
            return u"no folder for Orca's home"_s;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, folder] : {std::pair{"HOME", "home"},
                                           {"XDG_CONFIG_HOME", "home/config"},
                                           {"XDG_DATA_HOME", "home/data"},
                                           {"XDG_CACHE_HOME", "home/cache"}})
            environment.insert(QString::fromLatin1(name),
                               m_home.filePath(QString::fromLatin1(folder)));
        if (!locale.isEmpty()) {
            for (const char *name : {"LANG", "LC_ALL"})
                environment.insert(QString::fromLatin1(name), locale);
            environment.insert(u"LANGUAGE"_s, locale.section(u'_', 0, 0));
            environment.insert(u"LOCPATH"_s, qEnvironmentVariable("RDZ_LOCALE_DIR"));
        }
        m_process.setProcessEnvironment(environment);
        // A fresh log: what an earlier copy said is no start-up message of this one.
        QFile::remove(logPath());
        m_read = 0;
        m_pending.clear();
        m_spoken.clear();
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(m_home.filePath(u"errors"_s));
        // A copy this test stopped a moment ago may still hold Orca's name on the bus.
        const QString replace = m_startedBefore ? u" --replace"_s : QString();
        m_startedBefore = true;
        m_process.start(u"script"_s, {u"--quiet"_s, u"--flush"_s, u"--return"_s, u"--command"_s,
                                      orca + replace + u" --debug-file /dev/stdout"_s, logPath()});
        if (!m_process.waitForStarted(10000))
            return u"script (util-linux) did not start"_s;
        // Orca's start-up (its settings, the accessibility bus, the registry) ends with
        // this message, in Orca's language.
        if (!waitForSpeech([&locale](const QString &line) {
                return line == u"Screen reader on."_s || !locale.isEmpty();
            }))
            return u"Orca did not say \"Screen reader on.\"; it wrote: "_s + readTail();
        return {};
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Orca ends on SIGTERM only after it has said goodbye through a speech server this
        // machine may not have, and outlives its terminal: it is ended first, with all
        // that runs under the terminal.
        for (const pid_t process : descendants(pid_t(m_process.processId())))
            ::kill(process, SIGKILL);
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // Everything Orca has spoken so far, one entry per utterance, blanks collapsed.
    QStringList spoken()
    {
        QFile file(logPath());
        if (file.open(QIODevice::ReadOnly)) {
            file.seek(m_read);
            m_pending += QString::fromUtf8(file.readAll());
            m_read = file.pos();
        }
        m_pending.remove(u'\r');
        static const QRegularExpression utterance(u"SPEECH OUTPUT: '(.*?)' ?\\{"_s,
                                                  QRegularExpression::DotMatchesEverythingOption);
        qsizetype consumed = 0;
        for (auto match = utterance.globalMatch(m_pending); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            m_spoken.append(found.captured(1).simplified());
            consumed = found.capturedEnd();
        }
        m_pending.remove(0, consumed);
        return m_spoken;
    }

    // Waits until an utterance after the first `from` ones satisfies the predicate.
    template <typename Predicate> bool waitForSpeech(Predicate matches, qsizetype from = 0)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const QStringList lines = spoken();
            for (qsizetype index = from; index < lines.size(); ++index) {
                if (matches(lines.at(index)))
                    return true;
            }
            if (clock.elapsed() > SpeechTimeoutMs || m_process.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(50);
        }
    }

    QString readTail()
    {
        QFile errors(m_home.filePath(u"errors"_s));
        QFile log(logPath());
        QByteArray text;
        if (errors.open(QIODevice::ReadOnly))
            text += errors.readAll().right(1000);
        if (log.open(QIODevice::ReadOnly))
            text += log.readAll().right(2000);
        return QString::fromUtf8(text);
    }

private:
    // The processes under a process, its children first.
    static QList<pid_t> descendants(pid_t parent)
    {
        QFile children(u"/proc/%1/task/%1/children"_s.arg(parent));
        QList<pid_t> found;
        if (!children.open(QIODevice::ReadOnly))
            return found;
        for (const QByteArray &child : children.readAll().split(' ')) {
            if (const pid_t process = pid_t(child.trimmed().toLong()); process > 0)
                found << process << descendants(process);
        }
        return found;
    }

    QString logPath() const { return m_home.filePath(u"orca-debug.log"_s); }

    QTemporaryDir m_home;
    QProcess m_process;
    bool m_startedBefore = false;
    qint64 m_read = 0;
    QString m_pending;
    QStringList m_spoken;
};

// The question texts in the language installed, to tell which question an utterance
// reads out.
QStringList bankQuestions()
{
    QStringList questions;
    for (int index = 0; index < QuestionCount; ++index)
        questions.append(QuestionBank::questionText(index).simplified());
    return questions;
}

// The bank question an utterance contains, or an empty text.
QString questionIn(const QString &utterance)
{
    const QStringList questions = bankQuestions();
    for (const QString &question : questions) {
        if (utterance.contains(question))
            return question;
    }
    return {};
}

// One key press and what must be heard after it: `key>fragment` presses the key (an
// xdotool key name, none for the program's start) and waits until an utterance holds
// the fragment.
struct Step
{
    QString key;
    QString heard;
};

Step step(const QString &text)
{
    const qsizetype separator = text.indexOf(u'>');
    return {text.left(separator), text.mid(separator + 1)};
}

QStringList steps(std::initializer_list<QString> list)
{
    return QStringList(list);
}

QStringList answerAll()
{
    QStringList keys;
    for (int number = 2; number <= QuestionCount; ++number)
        keys.append(u"Return>Question No. %1 of 54"_s.arg(number));
    // The last answer: the screen stays, the counter is read again.
    keys.append(u"Return>Question No. 54 of 54"_s);
    return keys;
}

// Where the program's print goes, for the rows that print: the private spooler's proxy
// that never answers a new job (the progress box stays), or a socket in a folder that
// does not exist (no print system at all).
QByteArray printServer(const QString &kind)
{
    if (kind == u"stalling")
        return spoolerHelperServer(qEnvironmentVariable("RDZ_SPOOLER_DIR"), u"stall"_s);
    return "/nonexistent/rdz-print/cups.sock";
}

// The words Orca adds in English to what the program gives: roles and states. In another
// language none of them may be heard.
const QStringList EnglishRoleWords{u"push button"_s,  u"radio button"_s, u"read only"_s,
                                   u"text"_s,         u"label"_s,        u"menu bar"_s,
                                   u"menu"_s,         u"panel"_s,        u"frame"_s,
                                   u"not selected"_s, u"selected"_s,     u"checked"_s};

// The English role words in what Orca said, or an empty list.
QStringList englishRoleWordsIn(const QStringList &utterances)
{
    QStringList found;
    for (const QString &word : EnglishRoleWords) {
        const QRegularExpression whole(u"\\b"_s + QRegularExpression::escape(word) + u"\\b"_s);
        for (const QString &utterance : utterances) {
            if (utterance.contains(whole))
                found.append(u"\""_s + word + u"\" in \""_s + utterance + u'"');
        }
    }
    return found;
}

// The program's texts Orca reads in the wizard, as the language words them.
struct WizardWords
{
    static WizardWords in(const QString &language)
    {
        installTranslations(QLocale(language));
        const auto translate = [](const char *context, const char *text) {
            return QCoreApplication::translate(context, text);
        };
        WizardWords words;
        words.welcome = translate("WelcomeWindow", "Test Yourself Now");
        for (int number = 1; number <= 2; ++number)
            words.counter.append(translate("QuestionWizard", "Question No. %1 of 54").arg(number));
        for (const Answer answer : {Answer::Yes, Answer::No})
            words.selected.append(
                translate("QuestionWizard", "%1 selected").arg(answerText(answer)));
        installTranslations(QLocale::c());
        return words;
    }
    QString welcome;
    QStringList counter;  // question 1, 2
    QStringList selected; // Yes, No
};

} // namespace

class OrcaTest : public QObject
{
    Q_OBJECT

private:
    Orca m_orca;
    QString m_orcaLocale;

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
                 "CTest runs this test inside dbus-run-session");
        QVERIFY2(!QStandardPaths::findExecutable(u"xdotool"_s).isEmpty(),
                 "xdotool (Debian package xdotool) sends the real keys");
        // Orca runs one copy per user: it leaves at once when this user runs one already.
        QProcess others;
        others.start(u"pgrep"_s, {u"-u"_s, QString::number(getuid()), u"-x"_s, u"orca"_s});
        others.waitForFinished();
        const QByteArray running = others.readAllStandardOutput().trimmed();
        if (!running.isEmpty())
            QSKIP(qPrintable(u"this user runs Orca already (process %1), and Orca allows one "
                             "copy per user"_s.arg(QString::fromLatin1(running))));
        const QString failure = m_orca.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The program's accessibility bridge is on as a screen reader's user has it.
        qputenv("QT_ACCESSIBILITY", "1");
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }

    void cleanupTestCase()
    {
        m_orca.stop();
        installTranslations(QLocale::c());
    }

    void spoken_data()
    {
        QTest::addColumn<QStringList>("before"); // steps to the window, each waited for
        QTest::addColumn<QString>("key");        // xdotool key name; empty: the start
        // Fragments of one utterance after it; "a|b": a or b.
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<bool>("newQuestion"); // a question other than the one before
        QTest::addColumn<QString>("print");    // where a print goes; empty: nowhere asked

        const QStringList toWizard = steps({u">Test Yourself Now"_s, u"space>Question No. 1"_s});
        const QStringList toSecond = toWizard + steps({u"alt+n>Question No. 2 of 54"_s});
        QTest::newRow("welcome window opens")
            << QStringList() << QString() << QStringList{u"Test Yourself Now"_s, u"push button"_s}
            << false << QString();
        QTest::newRow("Space on Test Yourself Now: the wizard opens")
            << steps({u">Test Yourself Now"_s}) << u"space"_s
            << QStringList{u"Question No. 1 of 54"_s} << true << QString();
        QTest::newRow("Alt+N in the wizard")
            << toWizard << u"alt+n"_s << QStringList{u"Question No. 2 of 54"_s} << true
            << QString();
        QTest::newRow("Enter on Next")
            << toWizard << u"Return"_s << QStringList{u"Question No. 2 of 54"_s} << true
            << QString();
        QTest::newRow("Space on Next")
            << toWizard << u"space"_s << QStringList{u"Question No. 2 of 54"_s} << true
            << QString();
        QTest::newRow("Alt+B in the wizard")
            << toSecond << u"alt+b"_s << QStringList{u"Question No. 1 of 54"_s} << true
            << QString();
        QTest::newRow("File > Next from the menu")
            << toWizard + steps({u"alt+f>Next"_s}) << u"Return"_s
            << QStringList{u"Question No. 2 of 54"_s} << true << QString();
        QTest::newRow("N key: No")
            << toWizard << u"n"_s << QStringList{u"Question No. 1 of 54"_s, u"No selected"_s}
            << false << QString();
        QTest::newRow("3 key: May Be")
            << toWizard << u"3"_s << QStringList{u"Question No. 1 of 54"_s, u"May Be selected"_s}
            << false << QString();
        QTest::newRow("Back restores the answer")
            << toWizard + steps({u"n>No selected"_s, u"Return>Question No. 2 of 54"_s,
                                 u"y>Yes selected"_s})
            << u"alt+b"_s << QStringList{u"Question No. 1 of 54"_s, u"No selected"_s} << true
            << QString();
        QTest::newRow("the result appears")
            << toWizard + answerAll() << u"Return"_s
            << QStringList{u"Your personality type is The "_s, u"Your Wing is "_s} << false
            << QString();
        // The result document opened from the frame with Ctrl+S, printed with Ctrl+P.
        const QStringList toDocument =
            toWizard + answerAll() +
            steps({u"Return>Your personality type is The "_s, u"ctrl+s>Result document"_s});
        QTest::newRow("a print that waits for the printer: its progress")
            << toDocument << u"ctrl+p"_s
            << QStringList{u"Preparing the document for printing|Printing page |Sending the "
                           u"document to the printer"_s}
            << false << u"stalling"_s;
        QTest::newRow("a print without a print system: its failure")
            << toDocument << u"ctrl+p"_s
            << QStringList{u"Your result was not printed: the print system of this computer is "
                           u"not running."_s}
            << false << u"nowhere"_s;
    }

    void spoken()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, key);
        QFETCH(QStringList, heard);
        QFETCH(bool, newQuestion);
        QFETCH(QString, print);

        std::optional<ScopedEnvironment> printsTo;
        if (!print.isEmpty()) {
            const QByteArray server = printServer(print);
            QVERIFY2(!server.isEmpty(), "the private spooler's stalling proxy is not running");
            printsTo.emplace("CUPS_SERVER", server);
        }
        const qsizetype startedAt = m_orca.spoken().size();
        RealProgram program({}, u"xcb"_s);
        QString questionShown;
        qsizetype from = startedAt;
        const auto press = [&](const Step &next, const QStringList &fragments) -> QString {
            // Without a key: what the program's start made Orca say.
            if (!next.key.isEmpty()) {
                from = m_orca.spoken().size();
                if (!xdotool({u"key"_s, u"--clearmodifiers"_s, next.key}))
                    return u"xdotool could not press "_s + next.key;
            }
            const bool spoken = m_orca.waitForSpeech(
                [&](const QString &line) {
                    return std::all_of(
                        fragments.begin(), fragments.end(), [&](const QString &fragment) {
                            const QStringList choices = fragment.split(u'|');
                            return std::any_of(choices.begin(), choices.end(),
                                               [&](const QString &f) { return line.contains(f); });
                        });
                },
                from);
            if (!spoken)
                return u"after \"%1\" Orca never said %2; it said: %3"_s.arg(
                    next.key, fragments.join(u" + "_s), m_orca.spoken().mid(from).join(u" | "_s));
            return QString();
        };
        const auto lastQuestion = [&](qsizetype since) {
            QString question;
            const QStringList lines = m_orca.spoken();
            for (qsizetype index = since; index < lines.size(); ++index) {
                const QString found = questionIn(lines.at(index));
                if (!found.isEmpty())
                    question = found;
            }
            return question;
        };
        for (const QString &text : before) {
            const Step next = step(text);
            const QString failure = press(next, {next.heard});
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            const QString question = lastQuestion(from);
            if (!question.isEmpty())
                questionShown = question;
        }

        const QString failure = press({key, QString()}, heard);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QStringList after = m_orca.spoken().mid(from);
        qInfo().noquote() << "Orca said:" << after.join(u" | "_s);
        if (newQuestion) {
            const QString question = lastQuestion(from);
            QVERIFY2(!question.isEmpty(),
                     qPrintable(u"no question was read: "_s + after.join(u" | "_s)));
            QVERIFY2(question != questionShown, qPrintable(u"the old question was read again"_s));
            // Neither before nor with the new one.
            if (!questionShown.isEmpty())
                QVERIFY2(!after.join(u' ').contains(questionShown),
                         qPrintable(u"the question shown before was read: "_s + questionShown));
        }
        program.killHard();
    }

    // What a user of another language hears, with Orca and the program in that language:
    // the new question after Next, the answer after its key, the earlier answer after
    // Back, and no English word of Orca's own. The keys are typed on the US layout.
    void spokenInTheUsersLanguage_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<bool>("newQuestion");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("locale");

        const struct
        {
            const char *name;
            QString locale, next, back, yes, no;
        } languages[] = {
            {"German", u"de_DE.UTF-8"_s, u"alt+w"_s, u"alt+z"_s, u"j"_s, u"n"_s},
            // Back is Alt+ر: the V key of the Arabic layout.
            {"Arabic", u"ar_EG.UTF-8"_s, u"Return"_s, u"alt+v"_s, u"y"_s, u"n"_s},
        };
        for (const auto &language : languages) {
            const WizardWords words = WizardWords::in(language.locale.section(u'_', 0, 0));
            const QStringList toWizard{u">"_s + words.welcome, u"space>"_s + words.counter[0]};
            QTest::addRow("%s: Next reads the new question", language.name)
                << toWizard << language.next << QStringList{words.counter[1]} << true << QString()
                << language.locale;
            QTest::addRow("%s: the answer after its key", language.name)
                << toWizard << language.no << QStringList{words.counter[0], words.selected[1]}
                << false << QString() << language.locale;
            QTest::addRow("%s: Back reads the earlier answer", language.name)
                << toWizard + QStringList{language.no + u'>' + words.selected[1],
                                          u"Return>"_s + words.counter[1],
                                          language.yes + u'>' + words.selected[0]}
                << language.back << QStringList{words.counter[0], words.selected[1]} << true
                << QString() << language.locale;
        }
    }

    void spokenInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QVERIFY2(!qEnvironmentVariableIsEmpty("RDZ_LOCALE_DIR"),
                 "CTest compiles the locales into RDZ_LOCALE_DIR (tests/gui/make-locales.sh)");
        if (m_orcaLocale != locale) {
            m_orca.stop();
            const QString failure = m_orca.start(locale);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            m_orcaLocale = locale;
        }
        const QByteArray localeName = locale.toLatin1();
        const ScopedEnvironment lang("LANG", localeName);
        const ScopedEnvironment all("LC_ALL", localeName);
        const ScopedEnvironment language("LANGUAGE", localeName.left(localeName.indexOf('_')));
        const ScopedEnvironment localePath("LOCPATH", qgetenv("RDZ_LOCALE_DIR"));
        // The questions as the program shows them.
        installTranslations(QLocale(locale.section(u'.', 0, 0)));
        const qsizetype startedAt = m_orca.spoken().size();
        spoken();
        installTranslations(QLocale::c());
        if (QTest::currentTestFailed()) {
            qInfo().noquote() << "Orca's log ends:" << m_orca.readTail();
            return;
        }
        const QStringList english = englishRoleWordsIn(m_orca.spoken().mid(startedAt));
        QVERIFY2(english.isEmpty(), qPrintable(u"English heard: "_s + english.join(u", "_s)));
    }
};

QTEST_MAIN(OrcaTest)

#include "tst_orca.moc"
