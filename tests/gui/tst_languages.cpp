// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/translations.h"
#include "engine/programstate.h"
#include "engine/settingsstore.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultdocumentwindow.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include "boxtext.h"
#include "modalcloser.h"
#include "replayableseeds.h"
#include "scoredresult.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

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
            message = {context, QString(), QString(), QString()};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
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

QWidget *visibleWindow(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == name)
            return widget;
    }
    return nullptr;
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

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT
public:
    static void initMain() { prepareProgramLook(); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void translationFilesAreFinished_data();
    void translationFilesAreFinished();
    void sameAnswersSameResult_data();
    void sameAnswersSameResult();
    void noSourceTextLeftUntranslated_data();
    void noSourceTextLeftUntranslated();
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
    QVERIFY(noWindowsLeft());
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
    // The file is named after its language ("de" or "de_DE" in rodezizoviz_de.ts).
    QVERIFY2(path.endsWith(u'_' + file.language.section(u'_', 0, 0) + u".ts"),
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
    QTest::newRow("en, wing") << u"en"_s << keyed << mayBe << romantic << observer << u"Yes"_s
                              << u"Your Wing is The Observer"_s;
    QTest::newRow("de, wing") << u"de"_s << keyed << mayBe << romantic << observer << u"Ja"_s
                              << u"Ihr Flügel: Der Beobachter"_s;
    QTest::newRow("fr, wing") << u"fr"_s << keyed << mayBe << romantic << observer << u"Oui"_s
                              << u"Votre aile\u00a0: L'Observateur"_s;
    QTest::newRow("es, wing") << u"es"_s << keyed << mayBe << romantic << observer << u"Sí"_s
                              << u"Tu ala: El Observador"_s;

    // Tallies 0 2.5 6 2 0 0 1 0 0: type 3 leads; both neighbours round to 2.
    const QList<int> tieKeyed{0, 2, 6, 2, 0, 0, 1, 0, 0};
    const QList<int> tieMayBe{0, 1, 0, 0, 0, 0, 0, 0, 0};
    const int performer = 2;
    QTest::newRow("en, balanced") << u"en"_s << tieKeyed << tieMayBe << performer << WingBalanced
                                  << u"Yes"_s << u"Your Wing is Balanced"_s;
    QTest::newRow("de, balanced") << u"de"_s << tieKeyed << tieMayBe << performer << WingBalanced
                                  << u"Ja"_s << u"Ihr Flügel: Ausgeglichen"_s;
    QTest::newRow("fr, balanced") << u"fr"_s << tieKeyed << tieMayBe << performer << WingBalanced
                                  << u"Oui"_s << u"Votre aile\u00a0: Équilibrée"_s;
    QTest::newRow("es, balanced") << u"es"_s << tieKeyed << tieMayBe << performer << WingBalanced
                                  << u"Sí"_s << u"Tu ala: Equilibrada"_s;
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
    Program program([](int) {}, replayableSeeds(1995));
    QVERIFY(program.startProgram());
    QTest::mouseClick(child<QPushButton>(program.welcomeWindow(), u"cmdTest"_s), Qt::LeftButton);
    processDeletes();
    QWidget *wizard = visibleWindow(u"frmQuestions"_s);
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
        const int bank = program.state().test.QuestionOrder[position];
        QTest::mouseClick(options[optionIndex(answerFor(keyed, mayBe, bank))], Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
    }
    QTest::mouseClick(next, Qt::LeftButton);
    processDeletes();
    QVERIFY(program.frame() && program.frame()->isVisible());

    const ProgramState &state = program.state();
    QList<double> tallies(state.result.TypeTally.begin(), state.result.TypeTally.end());
    QList<double> expected;
    for (int type = 0; type < TypeCount; ++type)
        expected << keyed[type] + 0.5 * mayBe[type];
    QCOMPARE(tallies, expected);
    QCOMPARE(state.result.DominantType, dominant);
    QCOMPARE(state.result.Wing, wing);
    ResultWindow *result = program.resultWindow();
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

    // The chart stands as it does for the same answers in English.
    QList<QRect> bars;
    for (int index = 0; index < TypeCount; ++index)
        bars << child<QLabel>(result, u"lblCurve_%1"_s.arg(index))->geometry();
    installTranslations(QLocale::c());
    ResultWindow english;
    english.presentResult(state);
    for (int index = 0; index < TypeCount; ++index)
        QCOMPARE(bars[index], child<QLabel>(&english, u"lblCurve_%1"_s.arg(index))->geometry());
}

void TestLanguages::noSourceTextLeftUntranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &path : translationFilePaths()) {
        const QString language = readTranslationFile(path).language;
        QTest::newRow(qPrintable(language)) << language;
    }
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

    // A reminder shown long ago, so that the reminder asks at start-up.
    QSettings store = settingsStore();
    store.setValue(u"Settings/LastReminder"_s, u"2000-01-01"_s);
    store.sync();

    QHash<QString, QStringList> shown;
    QString qtYes;
    Program program([](int) {}, replayableSeeds(1995));
    {
        ModalCloser reminder([&shown, &qtYes](QWidget *box) {
            shown[u"update reminder"_s] = textsOf(box);
            qtYes = qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->text();
            ModalCloser::press(QMessageBox::No)(box);
        });
        QVERIFY(program.startProgram());
    }
    // Qt's own texts are in the language too.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != u"&Yes");
    QCOMPARE(qtYes, QCoreApplication::translate("QPlatformTheme", "&Yes"));

    WelcomeWindow *welcome = program.welcomeWindow();
    shown[u"welcome window"_s] = textsOf(welcome);
    {
        ModalCloser about([&shown](QWidget *box) {
            shown[u"About box"_s] = textsOf(box);
            box->close();
        });
        child<QAction>(welcome, u"mnuAbout"_s)->trigger();
    }
    QTest::mouseClick(child<QPushButton>(welcome, u"cmdTest"_s), Qt::LeftButton);
    processDeletes();
    QWidget *wizard = visibleWindow(u"frmQuestions"_s);
    QVERIFY(wizard);
    shown[u"wizard"_s] = textsOf(wizard);
    for (int position = 0; position <= QuestionCount; ++position)
        QTest::mouseClick(child<QPushButton>(wizard, u"cmdNext"_s), Qt::LeftButton);
    processDeletes();
    FrameWindow *frame = program.frame();
    QVERIFY(frame && frame->isVisible());
    shown[u"frame with the result"_s] = textsOf(frame);
    {
        ModalCloser document([&shown](QWidget *window) {
            shown[u"result document"_s] = textsOf(window);
            window->close();
        });
        QTest::mouseClick(child<QPushButton>(frame, u"cmdSave"_s), Qt::LeftButton);
    }
    QFileDialog saveDialog;
    prepareResultFileDialog(saveDialog);
    shown[u"save dialog"_s] = textsOf(&saveDialog);
    QCOMPARE(shown.size(), 7);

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

void TestLanguages::translatedDocumentReadsBackFromRtf_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("letters");
    QTest::newRow("de") << u"de"_s << u"äöüß"_s;
    QTest::newRow("fr") << u"fr"_s << u"éèêàôÉ\u00a0"_s;
    QTest::newRow("es") << u"es"_s << u"ñáéíóú¿"_s;
}

// The result document of a translated result, saved as RTF and read back by unrtf (a reader
// independent of this program), has every line with every letter.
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
    window.close();
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
