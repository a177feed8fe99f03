// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/translations.h"
#include "engine/programstate.h"
#include "engine/settingsstore.h"
#include "output/resultfile.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultdocumentwindow.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include "access/keyboardlayouts.h"
#include "boxtext.h"
#include "findwindow.h"
#include "keyplace.h"
#include "modalcloser.h"
#include "passes.h"
#include "programtest.h"
#include "replayableseeds.h"
#include "rtfreaders.h"
#include "scoredresult.h"
#include "textfit.h"
#include "timelimits.h"
#include "widgets/programlook.h"
#include "windowcheck.h"
#include "windowwalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// One message of a .ts file.
struct Message
{
    QString context;
    QString source;
    QString translation;
    // The translation's type attribute: empty for a finished translation.
    QString type;
    // What tells two messages with the same source text apart.
    QString disambiguation;
};

struct TranslationFile
{
    QString language;
    QList<Message> messages;
};

TranslationFile readTranslationFile(const QString &path)
{
    TranslationFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return file;
    }
    QXmlStreamReader xml(&input);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            file.language = xml.attributes().value(u"language"_s).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = {context, QString(), QString(), QString(), QString()};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.disambiguation = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(u"type"_s).toString();
            message.translation = xml.readElementText();
            file.messages.append(message);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return file;
}

// The .ts files the build compiles into the program.
QStringList translationFilePaths()
{
    return QStringLiteral(RDZ_TS_FILES).split(u'|');
}

TranslationFile translationFileFor(const QString &language)
{
    for (const QString &path : translationFilePaths()) {
        TranslationFile file = readTranslationFile(path);
        if (file.language == language)
            return file;
    }
    return {};
}

// The languages the build gives the program, as their files name them.
QStringList buildLanguages()
{
    QStringList languages;
    for (const QString &path : translationFilePaths())
        languages << readTranslationFile(path).language;
    return languages;
}

// Every .ts file of the program, those the build does not compile yet included.
QStringList everyTranslationFile()
{
    const QDir folder = QFileInfo(translationFilePaths().first()).absoluteDir();
    QStringList paths;
    for (const QString &name : folder.entryList({u"*.ts"_s}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// The program's texts as a .ts file translates them, read from the file itself: a
// language the build does not compile yet can be looked at too.
class TranslationFileTranslator : public QTranslator
{
public:
    explicit TranslationFileTranslator(TranslationFile file) : m_file(std::move(file)) {}

    bool isEmpty() const override { return m_file.messages.isEmpty(); }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        const QString from = QString::fromUtf8(source);
        const QString told = QString::fromUtf8(disambiguation);
        for (const Message &message : m_file.messages) {
            if (message.context == QLatin1String(context) && message.source == from &&
                message.disambiguation == told && !message.translation.isEmpty())
                return message.translation;
        }
        return {};
    }

private:
    TranslationFile m_file;
};

// The languages the build has that are written right to left.
QStringList rightToLeftLanguages()
{
    QStringList languages = buildLanguages();
    languages.removeIf([](const QString &language) {
        return QLocale(language).textDirection() != Qt::RightToLeft;
    });
    return languages;
}

// One "language" row per language the build has, English first when asked for.
void addLanguageRows(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    for (const QString &language :
         (withEnglish ? QStringList{u"en"_s} : QStringList()) + buildLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The text as the file translates it; the source text itself for English (no file).
QString translated(const TranslationFile &file, const char *context, const QString &source,
                   const QString &disambiguation = QString())
{
    for (const Message &message : file.messages) {
        if (message.context == QLatin1String(context) && message.source == source &&
            message.disambiguation == disambiguation)
            return message.translation;
    }
    return source;
}

// The %1 ... %9 of a text, in order of their numbers.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(u"%\\d"_s);
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// Access keys: single "&" followed by a character ("&&" is a literal ampersand).
int accessKeys(const QString &text)
{
    return int(text.count(u'&') - 2 * text.count(u"&&"_s));
}

void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename T = QWidget> T *child(QWidget *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qWarning("no %s in the window", qPrintable(name));
    return found;
}

// Of the six questions of type t (bank questions 6t..6t+5) the first keyed[t] are answered
// as keyed, the next mayBe[t] with "May Be", the others against their key.
Answer answerFor(const QList<int> &keyed, const QList<int> &mayBe, int bankIndex)
{
    const int type = bankIndex / 6;
    const int within = bankIndex % 6;
    const Answer key = QuestionBank::keyedAnswer(bankIndex);
    if (within < keyed[type])
        return key;
    if (within < keyed[type] + mayBe[type])
        return Answer::MayBe;
    return key == Answer::Yes ? Answer::No : Answer::Yes;
}

int optionIndex(Answer answer)
{
    return answer == Answer::Yes ? 0 : answer == Answer::No ? 1 : 2;
}

// Every text a window shows, or gives assistive technology, one entry per text.
QStringList textsOf(QWidget *window)
{
    QStringList texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        texts << widget->windowTitle() << widget->accessibleName()
              << widget->accessibleDescription() << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            texts << plain->toPlainText();
        else if (auto *rich = qobject_cast<QTextEdit *>(widget))
            texts << rich->toPlainText();
        else if (auto *menu = qobject_cast<QMenu *>(widget))
            texts << menu->title();
    }
    for (const QAction *action : window->findChildren<QAction *>())
        texts << action->text();
    if (auto *result = window->findChild<ResultWindow *>()) {
        for (const ResultWindow::ReviewRow &row : result->reviewRows())
            texts << row.question << row.answer;
    }
    texts.removeAll(QString());
    return texts;
}

// Whether a text shows the English source text: a piece glued to other text at its blank
// end starts or ends a line; a short text is a whole line; a longer one is anywhere in it.
// A %1 stands for any text.
bool showsSource(const QString &text, const QString &source)
{
    QStringList pieces = source.split(QRegularExpression(u"%\\d"_s));
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    QString pattern = pieces.join(u".*"_s);
    const bool glued = source.startsWith(u' ') || source.endsWith(u' ');
    if (source.startsWith(u' '))
        pattern += u"$"_s;
    if (source.endsWith(u' '))
        pattern.prepend(u'^');
    if (!glued && QString(source).remove(QRegularExpression(u"%\\d"_s)).size() < 12)
        pattern = u"^"_s + pattern + u"$"_s;
    const QRegularExpression expression(pattern);
    for (const QString &line : text.split(QRegularExpression(u"[\\r\\n\\x{2028}\\x{2029}]"_s))) {
        if (expression.match(line).hasMatch())
            return true;
    }
    return false;
}

// Lines of a text with every run of ASCII blanks as one blank: other characters, the
// no-break space among them, count as they are.
QStringList linesOf(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    QStringList lines = text.split(u'\n');
    static const QRegularExpression blanks(u"[ \\t\\r]+"_s);
    for (QString &line : lines) {
        line.replace(blanks, u" "_s);
        while (line.startsWith(u' '))
            line.remove(0, 1);
        while (line.endsWith(u' '))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// Starts the program and opens its wizard from the welcome window, as a click does.
QuestionWizard *startAndOpenWizard(Program &program)
{
    if (!program.startProgram())
        return nullptr;
    QTest::mouseClick(child<QPushButton>(findWindow<WelcomeWindow>(), u"cmdTest"_s),
                      Qt::LeftButton);
    processDeletes();
    return findWindow<QuestionWizard>();
}

// The texts a window's controls show in turn, whatever the answers, that break a line
// badly: every type's description in the result window's description caption; every
// description, the wing explanation and every question (in bold) in the report and the
// document; every question in the wizard's question box.
QStringList resultTextsBreakingBadly(QWidget *window)
{
    const TypeCatalogue catalogue;
    QStringList descriptions;
    for (int type = 0; type < TypeCount; ++type)
        descriptions << catalogue.typeDescription(type);
    QStringList questions;
    for (int bankIndex = 0; bankIndex < QuestionCount; ++bankIndex)
        questions << QuestionBank::questionText(bankIndex);
    QStringList faults;
    const auto check = [&faults](const QWidget *control, const QStringList &texts, bool bold) {
        for (const QString &text : texts)
            faults << textBreakingBadly(control, text, bold);
    };
    if (const auto *caption = window->findChild<QLabel *>(u"lblPersonalityDesc"_s))
        check(caption, descriptions, false);
    for (const RichTextBox *box : window->findChildren<RichTextBox *>()) {
        check(box, descriptions + QStringList{wingExplanation()}, false);
        check(box, questions, true);
    }
    if (const auto *question = window->findChild<QPlainTextEdit *>(u"txtQuestions"_s))
        check(question, questions, false);
    return faults;
}

// Where a widget stands in its parent, and how wide the parent is.
struct Placement
{
    QRect geometry;
    int parentWidth = 0;
};

// A widget's path of names from its window down; a widget without a name goes by its class
// and its place among its parent's children.
QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList path;
    for (const QWidget *step = widget; step && step != window; step = step->parentWidget()) {
        QString name = step->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(step->metaObject()->className()) + u'#' +
                   QString::number(step->parentWidget()->children().indexOf(step));
        path.prepend(name);
    }
    return path.join(u'/');
}

// Every visible widget of a window, by its path.
QHash<QString, Placement> placementsOf(QWidget *window)
{
    QHash<QString, Placement> placements;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() == window && widget->isVisibleTo(window))
            placements.insert(pathOf(widget, window),
                              {widget->geometry(), widget->parentWidget()->width()});
    }
    return placements;
}

// The placements in every window of the program a user meets in the installed language,
// by the window's name and the time it is met ("wizard 2"). Qt lays out its save dialog
// itself, when shown.
QHash<QString, QHash<QString, Placement>> placementsInEveryWindow()
{
    QHash<QString, QHash<QString, Placement>> windows;
    QHash<QString, int> met;
    walkThroughEveryWindow([&](const QString &name, QWidget *window) {
        if (name != u"save dialog")
            windows.insert(u"%1 %2"_s.arg(name).arg(++met[name]), placementsOf(window));
    });
    processDeletes();
    return windows;
}

// The access keys two entries of a window share, among its buttons and menu bar entries
// and among the entries of each of its menus, each as the names of the two entries.
QStringList sharedAccessKeys(QWidget *window)
{
    using Entry = std::pair<QString, QString>; // name, text
    QList<QList<Entry>> scopes{{}};
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(window))
            scopes.first() << Entry{button->objectName(), button->text()};
    }
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *action : bar->actions()) {
            const QString name =
                action->menu() ? action->menu()->objectName() : action->objectName();
            scopes.first() << Entry{name, action->text()};
        }
    }
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        QList<Entry> entries;
        for (const QAction *action : menu->actions())
            entries << Entry{menu->objectName() + u'/' + action->objectName(), action->text()};
        scopes << entries;
    }
    QStringList shared;
    for (const QList<Entry> &scope : std::as_const(scopes)) {
        QHash<QString, QString> owners;
        for (const auto &[name, text] : scope) {
            const QString key = QKeySequence::mnemonic(text).toString().toLower();
            if (key.isEmpty())
                continue;
            if (owners.contains(key))
                shared << u"%1 and %2"_s.arg(owners.value(key), name);
            owners.insert(key, name);
        }
    }
    return shared;
}

} // namespace

class TestLanguages : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void translationFilesAreFinished_data();
    void translationFilesAreFinished();
    void typeNamesInSentencesNameTheirType_data();
    void typeNamesInSentencesNameTheirType();
    void sameAnswersSameResult_data();
    void sameAnswersSameResult();
    void noSourceTextLeftUntranslated_data();
    void noSourceTextLeftUntranslated();
    void everyWindowFitsItsTexts_data();
    void everyWindowFitsItsTexts();
    void accessKeysUniqueInEveryWindow_data();
    void accessKeysUniqueInEveryWindow();
    void rightToLeftWindowsAreMirrored_data();
    void rightToLeftWindowsAreMirrored();
    void qtTextsSuppliedOnlyWhereQtLacksThem();
    void saveDialogWholeAndTranslated_data();
    void saveDialogWholeAndTranslated();
    void letterKeysAtTheirPlaceOnAnotherScriptsLayout_data();
    void letterKeysAtTheirPlaceOnAnotherScriptsLayout();
    void printedDocumentEmbedsItsFonts_data();
    void printedDocumentEmbedsItsFonts();
    void translatedDocumentReadsBackFromRtf_data();
    void translatedDocumentReadsBackFromRtf();
};

void TestLanguages::init()
{
    QSettings store = settingsStore();
    store.clear();
    store.sync();
}

void TestLanguages::cleanup()
{
    // Back to English, the source texts, for whatever runs next.
    installTranslations(QLocale::c());
    processDeletes();
    ProgramTest::cleanup();
}

void TestLanguages::translationFilesAreFinished_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : translationFilePaths())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

// Every message has a finished translation that keeps the placeholders and the access key,
// and every file translates the same texts as the others.
void TestLanguages::translationFilesAreFinished()
{
    QFETCH(QString, path);
    const TranslationFile file = readTranslationFile(path);
    // The file is named after its language ("de" or "de_DE" in rodezizoviz_de.ts), or
    // after the language with its region where that matters (rodezizoviz_zh_CN.ts).
    QVERIFY2(path.endsWith(u'_' + file.language.section(u'_', 0, 0) + u".ts") ||
                 path.endsWith(u'_' + file.language + u".ts"),
             qPrintable(file.language));
    QVERIFY(file.messages.size() > 100);
    QStringList faults;
    for (const Message &message : file.messages) {
        const QString where = u"[%1] %2: "_s.arg(message.context, message.source.left(50));
        if (!message.type.isEmpty())
            faults << where + message.type;
        if (message.translation.isEmpty())
            faults << where + u"no translation"_s;
        if (placeholders(message.translation) != placeholders(message.source))
            faults << where + u"placeholders differ"_s;
        if (accessKeys(message.translation) != accessKeys(message.source))
            faults << where + u"access keys differ"_s;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    const auto keys = [](const TranslationFile &translations) {
        QStringList list;
        for (const Message &message : translations.messages)
            list << message.context + u'|' + message.source;
        return list;
    };
    const TranslationFile first = readTranslationFile(translationFilePaths().constFirst());
    QCOMPARE(keys(file), keys(first));
}

void TestLanguages::typeNamesInSentencesNameTheirType_data()
{
    translationFilesAreFinished_data();
}

// Inside a sentence each type goes by the chart legend's name of the same type, its first
// letter at most in the other case (an article in lower case): a sentence never names
// another type than the chart.
void TestLanguages::typeNamesInSentencesNameTheirType()
{
    QFETCH(QString, path);
    const TranslationFile file = readTranslationFile(path);
    QStringList faults;
    int names = 0;
    for (const Message &message : file.messages) {
        if (message.context != u"TypeCatalogue" || message.disambiguation != u"inside a sentence")
            continue;
        ++names;
        const QString legend = translated(file, "TypeCatalogue", message.source);
        const QString &inSentence = message.translation;
        if (legend.mid(1) != inSentence.mid(1) ||
            QString::compare(legend.left(1), inSentence.left(1), Qt::CaseInsensitive) != 0)
            faults << u"%1: \"%2\" in the legend, \"%3\" in a sentence"_s.arg(message.source,
                                                                              legend, inSentence);
    }
    QCOMPARE(names, TypeCount);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguages::sameAnswersSameResult_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("keyed");
    QTest::addColumn<QList<int>>("mayBe");
    QTest::addColumn<int>("dominant");
    QTest::addColumn<int>("wing");
    QTest::addColumn<QString>("yesCaption");
    QTest::addColumn<QString>("wingCaption");

    // Tallies 2.5 3 2 5.5 3.5 4 1 2 3: type 4 leads with 5.5; its neighbours round to 2 and 4.
    const QList<int> keyed{2, 3, 1, 5, 2, 4, 0, 1, 3};
    const QList<int> mayBe{1, 0, 2, 1, 3, 0, 2, 2, 0};
    const int romantic = 3;
    const int observer = 4;
    // Tallies 0 2.5 6 2 0 0 1 0 0: type 3 leads; both neighbours round to 2.
    const QList<int> tieKeyed{0, 2, 6, 2, 0, 0, 1, 0, 0};
    const QList<int> tieMayBe{0, 1, 0, 0, 0, 0, 0, 0, 0};
    const int performer = 2;

    // The captions as each language's file words them.
    for (const QString &language : QStringList{u"en"_s} + buildLanguages()) {
        const TranslationFile file = translationFileFor(language);
        const QString yes = translated(file, "AnswerOption", u"Yes"_s);
        const QString wingIs = translated(file, "ResultTexts", u"Your Wing is "_s);
        QTest::addRow("%s, wing", qPrintable(language))
            << language << keyed << mayBe << romantic << observer << yes
            << wingIs +
                   translated(file, "TypeCatalogue", u"The Observer"_s, u"inside a sentence"_s);
        QTest::addRow("%s, balanced", qPrintable(language))
            << language << tieKeyed << tieMayBe << performer << WingBalanced << yes
            << wingIs + translated(file, "ResultTexts", u"Balanced"_s);
    }
}

// The same answers, clicked in the wizard of each language, give the same tallies,
// dominant type, wing and chart; every answer is then written in that language.
void TestLanguages::sameAnswersSameResult()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, keyed);
    QFETCH(QList<int>, mayBe);
    QFETCH(int, dominant);
    QFETCH(int, wing);
    QFETCH(QString, yesCaption);
    QFETCH(QString, wingCaption);

    QCOMPARE(installTranslations(QLocale(language)), language == u"en" ? QString() : language);
    ProgramState state;
    Program program(
        state, [](int) {}, replayableSeeds(1995));
    QWidget *wizard = startAndOpenWizard(program);
    QVERIFY(wizard);
    QList<QRadioButton *> options;
    QStringList captions;
    for (int index = 0; index < 3; ++index) {
        options << child<QRadioButton>(wizard, u"optAnswer_%1"_s.arg(index));
        captions << options.constLast()->text();
    }
    QCOMPARE(captions.constFirst(), yesCaption);
    auto *next = child<QPushButton>(wizard, u"cmdNext"_s);
    for (int position = 0; position < QuestionCount; ++position) {
        const int bank = state.test.QuestionOrder[position];
        QTest::mouseClick(options[optionIndex(answerFor(keyed, mayBe, bank))], Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
    }
    QTest::mouseClick(next, Qt::LeftButton);
    processDeletes();
    QVERIFY(findWindow<FrameWindow>());

    QList<double> tallies(state.result.TypeTally.begin(), state.result.TypeTally.end());
    QList<double> expected;
    for (int type = 0; type < TypeCount; ++type)
        expected << keyed[type] + 0.5 * mayBe[type];
    QCOMPARE(tallies, expected);
    QCOMPARE(state.result.DominantType, dominant);
    QCOMPARE(state.result.Wing, wing);
    ResultWindow *result = findWindow<ResultWindow>();
    QCOMPARE(child<QLabel>(result, u"lblWing"_s)->text(), wingCaption);

    // The review list and the report give each answer as its button said it.
    const QStringList report = plainTextCrlf(*result->reportBox()).split(Crlf);
    const qsizetype answersStart = report.size() - 1 - 3 * QuestionCount;
    for (int position = 0; position < QuestionCount; ++position) {
        const QString caption = captions[optionIndex(state.test.answerAt(position))];
        QCOMPARE(result->reviewRows()[position].answer, caption);
        QCOMPARE(report[answersStart + 3 * position], state.test.questionAt(position));
        QCOMPARE(report[answersStart + 3 * position + 1], caption);
    }

    // The chart stands as it does for the same answers in English, mirrored in a language
    // written right to left: type 1 on the side reading starts from, the legend's squares
    // past the last type, each type's name past its square.
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    QCOMPARE(result->isRightToLeft(), rightToLeft);
    QList<QRect> bars;
    for (int index = 0; index < TypeCount; ++index)
        bars << child<QLabel>(result, u"lblCurve_%1"_s.arg(index))->geometry();
    const int chartWidth = child<QLabel>(result, u"lblCurve_0"_s)->parentWidget()->width();
    const auto before = [rightToLeft](const QRect &first, const QRect &second) {
        return rightToLeft ? first.left() > second.right() : first.right() < second.left();
    };
    for (int index = 1; index < TypeCount; ++index)
        QVERIFY2(before(bars[index - 1], bars[index]), qPrintable(QString::number(index)));
    const QRect square = child<QFrame>(result, u"Shape1"_s)->geometry();
    QVERIFY(before(bars.constLast(), square));
    QVERIFY(before(square, child<QLabel>(result, u"Label2"_s)->geometry()));
    installTranslations(QLocale::c());
    ResultWindow english;
    english.presentResult(state);
    for (int index = 0; index < TypeCount; ++index) {
        QRect expected = child<QLabel>(&english, u"lblCurve_%1"_s.arg(index))->geometry();
        if (rightToLeft)
            expected.moveLeft(chartWidth - expected.x() - expected.width());
        QCOMPARE(bars[index], expected);
    }
}

void TestLanguages::noSourceTextLeftUntranslated_data()
{
    addLanguageRows(false);
}

// The update reminder, the welcome window, the About box, the wizard, the frame with the
// result, the result document and the save dialog, seen in the language: none shows an
// English text of the program that the language translates.
void TestLanguages::noSourceTextLeftUntranslated()
{
    QFETCH(QString, language);
    const TranslationFile file = translationFileFor(language);
    QList<Message> translated;
    for (const Message &message : file.messages) {
        if (message.translation != message.source)
            translated.append(message);
    }
    QVERIFY(translated.size() > 100);
    QCOMPARE(installTranslations(QLocale(language)), language);

    QHash<QString, QStringList> shown;
    walkThroughEveryWindow(
        [&shown](const QString &name, QWidget *window) { shown[name] += textsOf(window); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown.size(), 7);
    // Qt's own texts are in the language too.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != u"&Yes");
    QVERIFY(shown[u"update reminder"_s].contains(
        QCoreApplication::translate("QPlatformTheme", "&Yes")));

    QStringList untranslated;
    for (auto window = shown.cbegin(); window != shown.cend(); ++window) {
        QVERIFY2(!window.value().isEmpty(), qPrintable(window.key()));
        for (const QString &text : window.value()) {
            for (const Message &message : translated) {
                if (showsSource(text, message.source))
                    untranslated << u"%1 [%2] \"%3\" in \"%4\""_s.arg(
                        window.key(), message.context, message.source, text.left(80));
            }
        }
    }
    untranslated.removeDuplicates();
    for (const QString &found : std::as_const(untranslated))
        qWarning("untranslated: %s", qPrintable(found));
    QVERIFY2(untranslated.isEmpty(), "texts of the program shown in English (see above)");
}

void TestLanguages::everyWindowFitsItsTexts_data()
{
    addLanguageRows(true);
}

// In every window of every language each text fits its control, wrapped where the
// control wraps, runs into no control beside it, and is drawn from fonts that have its
// glyphs. No text leaves a letter alone on a line or cuts a katakana word in two, those a
// control shows for other answers (descriptions, questions) included.
void TestLanguages::everyWindowFitsItsTexts()
{
    QFETCH(QString, language);
    QCOMPARE(installTranslations(QLocale(language)), language == u"en" ? QString() : language);

    QStringList faults;
    QStringList notFitting;
    walkThroughEveryWindow([&](const QString &name, QWidget *window) {
        const auto note = [&name](QStringList &list, const QString &what,
                                  const QStringList &found) {
            for (const QString &fault : found)
                list << u"%1, %2: %3"_s.arg(name, what, fault);
        };
        // Qt lays out its own dialogs and message boxes to their texts.
        if (name != u"save dialog" && !qobject_cast<QMessageBox *>(window)) {
            note(notFitting, u"does not fit"_s, textsNotFitting(window));
            note(notFitting, u"runs into its neighbour"_s, textsOverlapping(window));
            note(notFitting, u"breaks a line badly"_s, textsBreakingBadly(window));
            note(notFitting, u"breaks a line badly"_s, resultTextsBreakingBadly(window));
        }
        note(faults, u"missing glyphs"_s, textsWithoutGlyphs(window));
    });
    if (QTest::currentTestFailed())
        return;
    faults.removeDuplicates();
    notFitting.removeDuplicates();
    for (const QString &fault : std::as_const(faults) + std::as_const(notFitting))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "texts that lack glyphs (see above)");
    QVERIFY2(notFitting.isEmpty(), "texts that do not fit their controls (see above)");
}

void TestLanguages::accessKeysUniqueInEveryWindow_data()
{
    QTest::addColumn<QString>("path");       // the .ts file; empty for English
    QTest::addColumn<QStringList>("shared"); // "window: entry and entry", shared by design
    // English keeps the captions of its design: the frame's Save and Start Again, and its
    // Donate button beside the Donate menu.
    QTest::newRow("en") << QString()
                        << QStringList{u"frame with the result: cmdSave and cmdStart"_s,
                                       u"frame with the result: cmdDonate and mnuDonate"_s};
    for (const QString &path : everyTranslationFile())
        QTest::newRow(qPrintable(readTranslationFile(path).language)) << path << QStringList();
}

// No two entries of a window share an access key (its buttons with the titles of its menu
// bar, and the entries of each menu), so that the first press of a key acts: in every
// window a user meets, in English and in every translation, those the build does not
// compile yet included. Qt's own dialogs choose their keys themselves.
void TestLanguages::accessKeysUniqueInEveryWindow()
{
    QFETCH(QString, path);
    QFETCH(QStringList, shared);
    installTranslations(QLocale::c());
    std::optional<TranslationFileTranslator> translator;
    if (!path.isEmpty()) {
        const TranslationFile file = readTranslationFile(path);
        QVERIFY2(file.messages.size() > 100, qPrintable(path));
        translator.emplace(file);
        QVERIFY(QCoreApplication::installTranslator(&*translator));
        QLocale::setDefault(QLocale(file.language));
    }
    const auto removeTranslator = qScopeGuard([&translator] {
        if (translator)
            QCoreApplication::removeTranslator(&*translator);
        QLocale::setDefault(QLocale::c());
    });

    QStringList found;
    int windows = 0;
    walkThroughEveryWindow([&](const QString &name, QWidget *window) {
        ++windows;
        if (name == u"save dialog")
            return;
        for (const QString &pair : sharedAccessKeys(window))
            found << u"%1: %2"_s.arg(name, pair);
    });
    if (QTest::currentTestFailed())
        return;
    processDeletes();
    QVERIFY(windows >= 7);
    found.removeDuplicates();
    QVERIFY2(found == shared, qPrintable(u"shared access keys: "_s + found.join(u"; "_s)));
}

void TestLanguages::rightToLeftWindowsAreMirrored_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : rightToLeftLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// In a language written right to left every window is the mirror image of the same window
// laid out left to right: each widget at x' = parent width - x - width, within a pixel, at
// the same height and of the same size; a widget as large as in English stands where
// English's is mirrored.
void TestLanguages::rightToLeftWindowsAreMirrored()
{
    QFETCH(QString, language);
    installTranslations(QLocale::c());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const auto english = placementsInEveryWindow();
    QCOMPARE(installTranslations(QLocale(language)), language);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    const auto mirrored = placementsInEveryWindow();
    // The same texts laid out left to right, as the design is drawn.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const auto design = placementsInEveryWindow();
    if (QTest::currentTestFailed())
        return;
    QStringList windowsMirrored = mirrored.keys();
    QStringList windowsDrawn = design.keys();
    windowsMirrored.sort();
    windowsDrawn.sort();
    QCOMPARE(windowsMirrored.size(), 7);
    QCOMPARE(windowsMirrored, windowsDrawn);

    QStringList faults;
    int comparedWithEnglish = 0;
    for (auto window = design.cbegin(); window != design.cend(); ++window) {
        const QHash<QString, Placement> &rightToLeft = mirrored[window.key()];
        QVERIFY2(rightToLeft.size() > 3, qPrintable(window.key()));
        for (auto widget = window.value().cbegin(); widget != window.value().cend(); ++widget) {
            const QString where = window.key() + u": "_s + widget.key();
            if (!rightToLeft.contains(widget.key())) {
                faults << where + u" missing"_s;
                continue;
            }
            const Placement &drawn = widget.value();
            const Placement &shown = rightToLeft[widget.key()];
            const QRect expected(drawn.parentWidth - drawn.geometry.x() - drawn.geometry.width(),
                                 drawn.geometry.y(), drawn.geometry.width(),
                                 drawn.geometry.height());
            if (shown.parentWidth != drawn.parentWidth ||
                shown.geometry.size() != expected.size() || shown.geometry.y() != expected.y() ||
                qAbs(shown.geometry.x() - expected.x()) > 1)
                faults << u"%1 at %2,%3 %4x%5 in %6, not %7,%8 %9x%10"_s.arg(where)
                              .arg(shown.geometry.x())
                              .arg(shown.geometry.y())
                              .arg(shown.geometry.width())
                              .arg(shown.geometry.height())
                              .arg(shown.parentWidth)
                              .arg(expected.x())
                              .arg(expected.y())
                              .arg(expected.width())
                              .arg(expected.height());
            const Placement inEnglish = english.value(window.key()).value(widget.key());
            if (inEnglish.geometry.size() != shown.geometry.size() ||
                inEnglish.parentWidth != shown.parentWidth)
                continue;
            ++comparedWithEnglish;
            const int englishMirrored =
                inEnglish.parentWidth - inEnglish.geometry.x() - inEnglish.geometry.width();
            if (qAbs(shown.geometry.x() - englishMirrored) > 1 ||
                shown.geometry.y() != inEnglish.geometry.y())
                faults << u"%1 at %2,%3, English's mirrored at %4,%5"_s.arg(where)
                              .arg(shown.geometry.x())
                              .arg(shown.geometry.y())
                              .arg(englishMirrored)
                              .arg(inEnglish.geometry.y());
        }
    }
    for (const QString &fault : std::as_const(faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "widgets not mirrored (see above)");
    QVERIFY(comparedWithEnglish > 100);
}

namespace {

// What the save dialog shows, shown in a folder that holds a folder and a result file, in
// its detail view: each text by where it stands.
QMap<QString, QString> saveDialogTexts(QFileDialog &dialog, const QString &folder)
{
    QMap<QString, QString> texts;
    dialog.setDirectory(folder);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return texts;
    auto *view = dialog.findChild<QTreeView *>(u"treeView"_s);
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!view || !model)
        return texts;
    const QString folderPath = QDir(folder).filePath(u"results"_s);
    // The folder's row is read in the background.
    if (!QTest::qWaitFor(
            [&] { return !model->data(model->index(folderPath, 2)).toString().isEmpty(); },
            TimeLimits::scaledMs(10000)))
        return texts;
    const QModelIndex folderRow = model->index(folderPath, 0);
    texts.insert(u"title"_s, dialog.windowTitle());
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts.insert(u"label "_s + label->objectName(), label->text());
    }
    for (const QToolButton *button : dialog.findChildren<QToolButton *>()) {
        if (button->isVisible())
            texts.insert(u"tool tip of "_s + button->objectName(), button->toolTip());
    }
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    for (QAbstractButton *button : buttons->buttons())
        texts.insert(u"button "_s + QString::number(int(buttons->standardButton(button))),
                     button->text());
    for (int column = 0; column < model->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            texts.insert(u"heading %1"_s.arg(column),
                         model->headerData(column, Qt::Horizontal).toString());
    }
    texts.insert(u"a folder's type"_s, model->data(folderRow.siblingAtColumn(2)).toString());
    return texts;
}

} // namespace

// The program's translations carry texts of Qt's own only where Debian's Qt translations
// lack them, for at least one of the program's languages.
void TestLanguages::qtTextsSuppliedOnlyWhereQtLacksThem()
{
    QStringList supplied;
    for (const Message &message :
         readTranslationFile(translationFilePaths().constFirst()).messages) {
        // Qt's classes: QAbstractFileIconProvider, not QuestionWizard.
        if (message.context.size() > 1 && message.context.startsWith(u'Q') &&
            message.context.at(1).isUpper())
            supplied << message.context + u'|' + message.source;
    }
    QVERIFY(!supplied.isEmpty());
    QList<std::shared_ptr<QTranslator>> qtTranslations;
    for (const QString &language : buildLanguages()) {
        auto qt = std::make_shared<QTranslator>();
        QVERIFY2(qt->load(QLocale(language), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 qPrintable(u"no Qt translation for "_s + language));
        qtTranslations << qt;
    }
    for (const QString &text : std::as_const(supplied)) {
        const QByteArray context = text.section(u'|', 0, 0).toUtf8();
        const QByteArray source = text.section(u'|', 1).toUtf8();
        const bool lacking = std::any_of(
            qtTranslations.cbegin(), qtTranslations.cend(), [&](const auto &translator) {
                return translator->translate(context.constData(), source.constData()).isEmpty();
            });
        QVERIFY2(lacking, qPrintable(text + u": every Qt translation has it"_s));
    }
}

void TestLanguages::saveDialogWholeAndTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("sameWords"); // the places that read as in English
    QTest::newRow("ar") << u"ar"_s << QStringList();
    QTest::newRow("de") << u"de"_s << QStringList{u"heading 0"_s}; // "Name"
    QTest::newRow("ja") << u"ja"_s << QStringList();
}

// Qt's save dialog, in a folder with a folder and a file in its detail view: every text is
// in the language (the few Qt's translations lack come with the program's), and every
// caption fits its control.
void TestLanguages::saveDialogWholeAndTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sameWords);
    // After the dialogs, which are deleted later.
    const auto deleted = qScopeGuard([] { processDeletes(); });
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(u"results"_s));
    QFile file(folder.filePath(u"result.rtf"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QMap<QString, QString> english;
    {
        installTranslations(QLocale::c());
        QFileDialog dialog;
        prepareResultFileDialog(dialog);
        english = saveDialogTexts(dialog, folder.path());
    }
    QVERIFY(english.size() > 10);
    QCOMPARE(installTranslations(QLocale(language)), language);
    QFileDialog dialog;
    prepareResultFileDialog(dialog);
    const QMap<QString, QString> shown = saveDialogTexts(dialog, folder.path());
    QCOMPARE(shown.keys(), english.keys());
    QStringList untranslated;
    for (auto text = shown.cbegin(); text != shown.cend(); ++text) {
        if (text.value() == english.value(text.key()) && !sameWords.contains(text.key()))
            untranslated << u"%1: \"%2\""_s.arg(text.key(), text.value());
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u", "_s)));
    const QStringList notFitting = textsNotFitting(&dialog);
    QVERIFY2(notFitting.isEmpty(), qPrintable(notFitting.join(u"\n"_s)));
}

void TestLanguages::letterKeysAtTheirPlaceOnAnotherScriptsLayout_data()
{
    addLanguageRows(true);
}

// Every letter key of the wizard (the answer letters, Next and Back with Alt) works at its
// place on the language's own keyboard while a layout of another script is active: the
// Russian layout for the languages written in Latin letters, the US layout for the others.
void TestLanguages::letterKeysAtTheirPlaceOnAnotherScriptsLayout()
{
    QFETCH(QString, language);
    installTranslations(QLocale(language));
    KeyboardLayouts::followKeyPlaces();
    ProgramState state;
    Program program(
        state, [](int) {}, replayableSeeds(1995));
    QuestionWizard *wizard = startAndOpenWizard(program);
    QVERIFY(wizard);
    QVERIFY(QTest::qWaitForWindowActive(wizard));

    const QString home = KeyboardLayouts::layoutFor(QLocale());
    // Presses the key that carries the letter on the language's layout, as the other
    // script's layout types it.
    const auto pressAtPlace = [&home](QChar letter, Qt::KeyboardModifiers modifiers) {
        return passes([&] {
            quint32 code = KeyPlace::keyCodeOf(home, letter);
            if (code == 0)
                code = KeyPlace::keyCodeOf(u"us"_s, letter);
            QVERIFY2(code != 0, qPrintable(u"no key carries "_s + letter));
            const QString active = letter.script() == QChar::Script_Latin ? u"ru"_s : u"us"_s;
            const QChar typed = KeyPlace::press(code, active, modifiers);
            QVERIFY2(!typed.isNull() && typed.script() != letter.script(),
                     qPrintable(u"the %1 layout types no letter of another script on %2"_s.arg(
                         active, QString(letter))));
        });
    };
    const auto selected = [wizard] {
        for (int index = 0; index < 3; ++index) {
            if (child<QRadioButton>(wizard, u"optAnswer_%1"_s.arg(index))->isChecked())
                return index;
        }
        return -1;
    };
    // No, May Be, then Yes: each key changes the answer.
    const Answer answers[] = {Answer::No, Answer::MayBe, Answer::Yes};
    for (const Answer answer : answers) {
        const QString letter = QuestionWizard::answerKey(answer);
        QVERIFY(pressAtPlace(letter.front(), Qt::NoModifier));
        QCOMPARE(selected(), optionIndex(answer));
    }
    const auto accessKey = [wizard](const char *button) {
        const QKeySequence keys =
            QKeySequence::mnemonic(child<QPushButton>(wizard, QString::fromLatin1(button))->text());
        return QChar(char16_t(keys[0].key()));
    };
    QVERIFY(pressAtPlace(accessKey("cmdNext"), Qt::AltModifier));
    QTRY_COMPARE(wizard->currentPosition(), 1);
    QVERIFY(pressAtPlace(accessKey("cmdBack"), Qt::AltModifier));
    QTRY_COMPARE(wizard->currentPosition(), 0);
    program.endProgram();
    processDeletes();
}

void TestLanguages::printedDocumentEmbedsItsFonts_data()
{
    addLanguageRows(true);
}

// The result document printed (to a PDF file) embeds every font it uses, Noto CJK for
// Chinese and Japanese, and its text reads back in the language's script.
void TestLanguages::printedDocumentEmbedsItsFonts()
{
    QFETCH(QString, language);
    QCOMPARE(installTranslations(QLocale(language)), language == u"en" ? QString() : language);
    ProgramState state;
    takeTest(state, {2, 0, 3, 6, 1, 0, 5, 2, 1}, 21);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"printed.pdf"_s);
    ResultDocumentWindow window(state, state.catalogue.typeDescription(state.result.DominantType));
    window.setPdfPrintTarget(pdf);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy ended(&window, &ResultDocumentWindow::printEnded);
    QTest::mouseClick(child<QPushButton>(&window, u"cmdPrint"_s), Qt::LeftButton);
    QVERIFY(ended.wait(60000));
    QVERIFY(QFileInfo(pdf).size() > 0);
    window.close();

    const QStringList fonts = QString::fromUtf8(runProgram(u"pdffonts"_s, {pdf})).split(u'\n');
    QVERIFY2(fonts.size() > 3, "pdffonts could not read the printed file");
    QStringList families;
    for (const QString &line : fonts.mid(2)) {
        if (line.isEmpty())
            continue;
        // name type encoding emb sub uni object ID
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 7, qPrintable(line));
        QVERIFY2(columns[columns.size() - 5] == u"yes", qPrintable(u"not embedded: "_s + line));
        families << columns.constFirst();
    }
    if (language == u"ja" || language == u"zh_CN")
        QVERIFY2(!families.filter(u"CJK"_s).isEmpty(), qPrintable(families.join(u", ")));

    // pdftotext gives Arabic letters in their joined forms, each line between marks of its
    // direction: compatibility decomposition takes the letters back to their plain forms.
    static const QRegularExpression directionMarks(u"[\\x{200e}\\x{200f}\\x{202a}-\\x{202e}]"_s);
    const auto comparable = [](const QString &text) {
        return text.normalized(QString::NormalizationForm_KC).remove(directionMarks).remove(u' ');
    };
    const QString printed =
        comparable(QString::fromUtf8(runProgram(u"pdftotext"_s, {pdf, u"-"_s})).simplified());
    const QString typeName = state.catalogue.typeNameInSentence(state.result.DominantType);
    QVERIFY2(printed.contains(comparable(typeName)), qPrintable(printed.left(300)));

    // Every printed line starts at the margin the language reads from: the left one, or
    // the right one in a language written right to left. pdftotext cuts a line where its
    // direction changes (an address in Arabic text): the pieces at one height are one line.
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    const QString boxes =
        QString::fromUtf8(runProgram(u"pdftotext"_s, {u"-bbox-layout"_s, pdf, u"-"_s}));
    static const QRegularExpression lineBox(
        u"<line xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""_s);
    QMultiMap<double, double> pieces; // the start of each piece by the height of its middle
    for (auto it = lineBox.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch box = it.next();
        pieces.insert((box.captured(2).toDouble() + box.captured(4).toDouble()) / 2,
                      box.captured(rightToLeft ? 3 : 1).toDouble());
    }
    QList<double> starts;
    double lastMiddle = -100;
    for (auto piece = pieces.cbegin(); piece != pieces.cend(); ++piece) {
        if (piece.key() - lastMiddle > 4)
            starts << piece.value();
        else
            starts.last() = rightToLeft ? qMax(starts.last(), piece.value())
                                        : qMin(starts.last(), piece.value());
        lastMiddle = piece.key();
    }
    QVERIFY2(starts.size() > 20, qPrintable(boxes.left(300)));
    const auto [first, last] = std::minmax_element(starts.cbegin(), starts.cend());
    QVERIFY2(*last - *first < 2,
             qPrintable(u"lines start from %1 to %2 pt"_s.arg(*first).arg(*last)));
}

void TestLanguages::translatedDocumentReadsBackFromRtf_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("letters");
    // Letters each language needs; for the others, those of its answers "Yes" and "No".
    const QHash<QString, QString> letters{{u"de"_s, u"äöüß"_s},
                                          {u"fr"_s, u"éèêàôÉ\u00a0"_s},
                                          {u"es"_s, u"ñáéíóú¿"_s},
                                          // Letters of code page 1250 that 1252 lacks.
                                          {u"pl"_s, u"ąęłśżŁ"_s}};
    for (const QString &language : buildLanguages()) {
        const TranslationFile file = translationFileFor(language);
        QTest::newRow(qPrintable(language))
            << language
            << letters.value(language, translated(file, "AnswerOption", u"Yes"_s) +
                                           translated(file, "AnswerOption", u"No"_s));
    }
}

// The result document of a translated result, saved as RTF and read back by unrtf (a reader
// independent of this program), has every line with every letter; LibreOffice shows the
// letters and the type's name.
void TestLanguages::translatedDocumentReadsBackFromRtf()
{
    QFETCH(QString, language);
    QFETCH(QString, letters);

    QCOMPARE(installTranslations(QLocale(language)), language);
    ProgramState state;
    takeTest(state, {2, 0, 3, 6, 1, 0, 5, 2, 1}, 21);
    ResultDocumentWindow window(state, state.catalogue.typeDescription(state.result.DominantType));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const RichTextBox *box = child<RichTextBox>(&window, u"RTB"_s);
    const QString written = box->document()->toRawText();
    for (const QChar letter : letters)
        QVERIFY2(written.contains(letter), qPrintable(QString(letter)));

    QTemporaryDir folder;
    const QString path = folder.filePath(u"Ergebnis.rtf"_s);
    {
        const ScopedSaveFileChooser chooser([path](QWidget *) { return path; });
        QTest::mouseClick(child<QPushButton>(&window, u"cmdSave"_s), Qt::LeftButton);
    }
    QVERIFY(QFile::exists(path));
    const QByteArray html = runProgram(u"unrtf"_s, {u"--html"_s, path});
    QVERIFY2(!html.isEmpty(), "unrtf could not read the file");
    QTextDocument readBack;
    readBack.setHtml(QString::fromUtf8(html));
    const QStringList expectedLines = linesOf(written);
    const QStringList readLines = linesOf(readBack.toRawText());
    QCOMPARE(readLines.size(), expectedLines.size());
    for (qsizetype line = 0; line < expectedLines.size(); ++line)
        QCOMPARE(readLines[line], expectedLines[line]);

    // LibreOffice, where the test lane has it, shows the letters too.
    if (rtfReaderInstalled(RtfReader::LibreOffice)) {
        const std::optional<QString> office = readRtfBack(RtfReader::LibreOffice, path);
        QVERIFY2(office, "LibreOffice could not read the file");
        for (const QChar letter : letters)
            QVERIFY2(office->contains(letter), qPrintable(QString(letter)));
        QVERIFY(office->contains(state.catalogue.typeNameInSentence(state.result.DominantType)));
    }
    window.close();
    if (QLocale(language).textDirection() != Qt::RightToLeft)
        return;

    // Written right to left: the paragraphs and their runs are marked so, and LibreOffice
    // shows every paragraph right to left, with its text in its script.
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray rtf = saved.readAll();
    QVERIFY(rtf.contains("\\rtlpar"));
    QVERIFY(rtf.contains("\\rtlch"));
    QVERIFY(!rtf.contains("\\ltrpar"));
    if (!rtfReaderInstalled(RtfReader::LibreOffice))
        QSKIP("LibreOffice is missing; scripts/install-deps.sh test installs it");
    const std::optional<QString> officeHtml = readRtfBackAsHtml(path);
    QVERIFY2(officeHtml, "LibreOffice could not read the file");
    QTextDocument office;
    office.setHtml(*officeHtml);
    // Without blanks: LibreOffice breaks its HTML's lines where it likes.
    const auto blanksRemoved = [](QStringList lines) {
        for (QString &line : lines)
            line.remove(u' ');
        lines.removeAll(QString());
        return lines;
    };
    QStringList officeLines;
    for (QTextBlock block = office.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().simplified();
        if (text.isEmpty())
            continue;
        officeLines << text;
        QVERIFY2(block.blockFormat().layoutDirection() == Qt::RightToLeft, qPrintable(text));
    }
    QCOMPARE(blanksRemoved(officeLines), blanksRemoved(expectedLines));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
