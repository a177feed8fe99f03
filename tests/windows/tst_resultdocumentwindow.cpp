#include "scoredresult.h"

#include "accessibilitycheck.h"
#include "engine/resulttexts.h"
#include "engine/richtextsink.h"
#include "engine/twips.h"
#include "modalcloser.h"
#include "output/resultfile.h"
#include "urlcatcher.h"
#include "widgets/richtextbox.h"
#include "widgets/webpage.h"
#include "windowcheck.h"
#include "windows/resultdocumentwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Description = QStringLiteral("The description caption of the result window.");

// One styled run as the document writes it.
struct Run
{
    bool bold = false;
    Rgb colour;
    QString text;
    friend bool operator==(const Run &, const Run &) = default;
};

class RunRecorder : public RichTextSink
{
public:
    void setInsertionStyle(bool bold, Rgb colour) override
    {
        m_bold = bold;
        m_colour = colour;
    }
    void insertText(const QString &text) override { runs.append({m_bold, m_colour, text}); }

    QList<Run> runs;

private:
    bool m_bold = false;
    Rgb m_colour;
};

// Neighbouring runs of one style as one, line ends as LF, empty runs dropped: the
// form in which a reader gives the runs back.
QList<Run> mergedRuns(const QList<Run> &runs)
{
    QList<Run> merged;
    for (Run run : runs) {
        run.text.replace(u"\r\n"_s, u"\n"_s);
        if (run.text.isEmpty())
            continue;
        if (!merged.isEmpty() && merged.constLast().bold == run.bold &&
            merged.constLast().colour == run.colour)
            merged.last().text += run.text;
        else
            merged.append(run);
    }
    return merged;
}

// The styled runs of unrtf's HTML output: <b> nesting, the innermost
// <font color>, <br> as line end.
QList<Run> htmlRuns(const QString &html)
{
    const QString body = html.mid(html.indexOf(u"<body>"_s) + 6);
    static const QRegularExpression token(u"<[^>]*>|[^<]+"_s);
    QList<Run> runs;
    int bold = 0;
    QList<std::optional<Rgb>> fonts;
    const auto colour = [&fonts] {
        for (qsizetype i = fonts.size() - 1; i >= 0; --i) {
            if (fonts.at(i))
                return *fonts.at(i);
        }
        return Black;
    };
    const auto append = [&](const QString &text) { runs.append({bold > 0, colour(), text}); };
    static const QRegularExpression colourTag(u"^<font color=\"#(..)(..)(..)\">$"_s);
    for (auto it = token.globalMatch(body); it.hasNext();) {
        const QString part = it.next().captured();
        if (part == u"<b>")
            ++bold;
        else if (part == u"</b>")
            --bold;
        else if (part == u"<br>")
            append(u"\n"_s);
        else if (part == u"</font>" && !fonts.isEmpty())
            fonts.removeLast();
        else if (part.startsWith(u"<font")) {
            const QRegularExpressionMatch rgb = colourTag.match(part);
            fonts.append(rgb.hasMatch()
                             ? std::optional<Rgb>(Rgb{rgb.captured(1).toInt(nullptr, 16),
                                                      rgb.captured(2).toInt(nullptr, 16),
                                                      rgb.captured(3).toInt(nullptr, 16)})
                             : std::nullopt);
        } else if (!part.startsWith(u'<')) {
            QString text = part;
            text.remove(u'\n');
            text.replace(u"&lt;"_s, u"<"_s)
                .replace(u"&gt;"_s, u">"_s)
                .replace(u"&quot;"_s, u"\""_s);
            text.replace(u"&amp;"_s, u"&"_s);
            append(text);
        }
    }
    return mergedRuns(runs);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Closes any modal dialog that shows up and remembers what it said, so that a test
// expecting none fails instead of hanging.
class UnexpectedDialogs
{
public:
    UnexpectedDialogs()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            auto *box = qobject_cast<QMessageBox *>(dialog);
            seen.append(dialog->windowTitle() + u": " + (box ? box->text() : QString()));
            dialog->close();
        });
        m_timer.start();
    }

    QStringList seen;

private:
    QTimer m_timer;
};

} // namespace

class TestFrmSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void document_data();
    void document();
    void layout_data();
    void layout();
    void linkCaptions_data();
    void linkCaptions();
    void clipboardEmptied_data();
    void clipboardEmptied();
    void saveDialog_data();
    void saveDialog();
    void savedFileReadsAsRtf();
    void saveFailureSaysSo_data();
    void saveFailureSaysSo();
    void printWithoutPrinterSaysSo();
    void opensAtTheTopWithTheFocusInTheDocument();
    void keysGoRoundTheWindow_data();
    void keysGoRoundTheWindow();
    void keysSaveAndPrint_data();
    void keysSaveAndPrint();
    void linksReadAsLinks_data();
    void linksReadAsLinks();
    void documentStaysWhiteUnderADarkTheme();

private:
    ResultDocumentWindow *openWindow(const QString &description = Description);
    template <typename T> T *child(const char *name)
    {
        T *widget = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }

    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ResultDocumentWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_mounted;
};

void TestFrmSave::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestFrmSave::init()
{
    m_state = std::make_unique<ProgramState>();
    m_state->random.seed(1995);
    takeTest(*m_state, {0, 3, 6, 0, 0, 0, 0, 0, 0});
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFrmSave::cleanup()
{
    m_window.reset();
    if (!m_mounted.isEmpty())
        QProcess::execute(QStringLiteral("umount"), {m_mounted});
    m_mounted.clear();
    m_dir.reset();
    const QStringList left = visibleTopLevelWindows();
    disposeTopLevelWindows();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u", ")));
}

ResultDocumentWindow *TestFrmSave::openWindow(const QString &description)
{
    m_window = std::make_unique<ResultDocumentWindow>(*m_state, description);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("the document window did not show");
    return m_window.get();
}

void TestFrmSave::document_data()
{
    QTest::addColumn<QList<int>>("earlier");
    QTest::addColumn<QList<int>>("keyed");
    QTest::addColumn<QString>("dominant");
    QTest::addColumn<QString>("wing");
    QTest::addColumn<int>("wingSlot");

    QTest::newRow("left wing") << QList<int>() << QList<int>{0, 3, 6, 0, 0, 0, 0, 0, 0}
                               << u"The Performer"_s << u"The Helper"_s << 1;
    QTest::newRow("right wing over the end")
        << QList<int>() << QList<int>{4, 0, 0, 0, 0, 0, 0, 1, 6} << u"The Mediator"_s
        << u"The Perfectionist"_s << 0;
    QTest::newRow("balanced") << QList<int>() << QList<int>{0, 0, 6, 0, 0, 0, 0, 0, 0}
                              << u"The Performer"_s << u"Balanced"_s << -1;
    QTest::newRow("balanced after a wing")
        << QList<int>{0, 3, 6, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 2, 6, 2, 0}
        << u"The Epicure"_s << u"Balanced"_s << -1;
}

void TestFrmSave::document()
{
    QFETCH(QList<int>, earlier);
    QFETCH(QList<int>, keyed);
    QFETCH(QString, dominant);
    QFETCH(QString, wing);
    QFETCH(int, wingSlot);

    // A fresh run of the program, so that only the rows that ask for it have an earlier test.
    m_state = std::make_unique<ProgramState>();
    m_state->random.seed(7);
    if (!earlier.isEmpty()) {
        takeTest(*m_state, earlier);
        QVERIFY(!m_state->result.WingDescription.isEmpty());
    }
    takeTest(*m_state, keyed);
    QCOMPARE(m_state->result.DominantType, dominant);
    QCOMPARE(m_state->result.WingName, wing);
    bool shuffled = false;
    for (int position = 0; position < QuestionCount; ++position)
        shuffled = shuffled || m_state->test.QuestionOrder[position] != position;
    QVERIFY2(shuffled, "the fixture needs an order other than the bank's");

    const QString wingDescription =
        wingSlot < 0 ? QString() : m_state->catalogue.typeDescription(wingSlot);
    const QStringList expected = documentLines(*m_state, Description, wingDescription);
    QCOMPARE(expected.size(), 12 + 3 * QuestionCount);

    // Every line ends with CRLF, so the text ends with an empty last line.
    const QStringList shown =
        openWindow()->findChild<RichTextBox *>(u"RTB"_s)->plainTextCrlf().split(Crlf);
    QCOMPARE(shown, expected + QStringList{QString()});

    RunRecorder recorder;
    composeResultDocument(*m_state, Description, recorder);
    const QString blank = Crlf + Crlf;
    QList<Run> runs{
        {true, HeadingCyan, u"Personality Type: "_s},
        {false, Black, dominant + blank},
        {false, Black, Description + blank},
        {true, HeadingCyan, u"Wing Name: "_s},
        {false, Black, wing + blank},
        {true, DarkBlue, expected.at(6) + blank},
        {true, HeadingCyan, u"Wind Description: "_s},
        {false, Black, wingDescription + blank},
        {true, HeadingCyan, u"Questions-Answers"_s + blank},
    };
    for (int position = 0; position < QuestionCount; ++position) {
        runs.append({true, Black, expected.at(12 + 3 * position) + Crlf});
        runs.append({false, Black, expected.at(13 + 3 * position) + blank});
    }
    QCOMPARE(recorder.runs.size(), runs.size());
    for (qsizetype i = 0; i < runs.size(); ++i)
        QVERIFY2(recorder.runs.at(i) == runs.at(i), qPrintable(u"run "_s + QString::number(i)));
}

void TestFrmSave::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Label14") << u"Label14"_s << QRect(1755, 0, 4200, 195)
                             << u"The Most Popular Online Orvane Discussion Board"_s;
    QTest::newRow("Label3") << u"Label3"_s << QRect(1867, 240, 3990, 195)
                            << u"Click Here To Visit "_s + makerSiteAddress() + u" Now"_s;
    QTest::newRow("RTB") << u"RTB"_s << QRect(30, 480, 7665, 6135) << QString();
    QTest::newRow("cmdSave") << u"cmdSave"_s << QRect(5400, 6660, 1125, 345) << u"&Save"_s;
    QTest::newRow("cmdPrint") << u"cmdPrint"_s << QRect(6555, 6660, 1125, 345) << u"&Print"_s;
    QTest::newRow("Label7")
        << u"Label7"_s << QRect(30, 7000, 7665, 675)
        << u"Home Business Opportunity. Start your own Internet business and make money online. "
           "Get this software fully branded for your website. Click here for more details."_s;
}

void TestFrmSave::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);

    openWindow();
    QCOMPARE(m_window->objectName(), u"frmSave"_s);
    QCOMPARE(m_window->windowTitle(), u"RO Dezizoviz Izuvaded v1.95"_s);
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(m_window->size(), Twips::size(7725, 7635));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(255, 128, 0));
    // Closed by its close box alone; it cannot be minimised away while it blocks the frame.
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto *widget = m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(),
             Twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->accessibleName(), caption);
        QVERIFY(label->font().underline());
        QCOMPARE(label->font().families().value(0), u"Verdana"_s);
        QCOMPARE(label->font().pointSizeF(), 8.25);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label->font().bold(), name == u"Label7");
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 name == u"Label7" ? QColor(Qt::white) : QColor(0, 0, 255));
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), caption);
    } else {
        auto *box = qobject_cast<RichTextBox *>(widget);
        QVERIFY(box);
        QCOMPARE(box->font().pointSizeF(), 9.75);
        // The box accepts typing.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(box, u"Typed "_s);
        QVERIFY(box->plainTextCrlf().startsWith(u"Typed Personality Type: "_s));
    }
}

void TestFrmSave::linkCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageKey");
    QTest::newRow("Label14") << u"Label14"_s << u"home-page"_s;
    QTest::newRow("Label3") << u"Label3"_s << u"home-page"_s;
    QTest::newRow("Label7") << u"Label7"_s << u"fully-branded"_s;
}

void TestFrmSave::linkCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, pageKey);

    UrlCatcher catcher;
    openWindow();
    auto *label = m_window->findChild<QLabel *>(name);
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(catcher.pageKeys(), QStringList{pageKey});
}

void TestFrmSave::clipboardEmptied_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("move over the document") << u"move"_s;
    QTest::newRow("click in the document") << u"click"_s;
    QTest::newRow("type into the document") << u"type"_s;
}

void TestFrmSave::clipboardEmptied()
{
    QFETCH(QString, action);

    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"copied before"_s);
    QCOMPARE(clipboard->text(), u"copied before"_s);
    openWindow();
    QVERIFY2(clipboard->text().isEmpty(), "opening the window keeps the clipboard");

    clipboard->setText(u"copied from the document"_s);
    auto *box = child<RichTextBox>("RTB");
    const QPoint inside = box->viewport()->rect().center();
    if (action == u"move")
        QTest::mouseMove(box->viewport(), inside);
    else if (action == u"click")
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, inside);
    else
        QTest::keyClicks(box, u"x"_s);
    QTRY_VERIFY2(clipboard->text().isEmpty(), qPrintable(clipboard->text()));
}

void TestFrmSave::saveDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("overwriteAnswer"); // 0: no prompt expected
    QTest::addColumn<QString>("written");     // empty: nothing written

    QTest::newRow("name without extension gets .rtf")
        << u"result"_s << QString() << 0 << u"result.rtf"_s;
    QTest::newRow("name with extension") << u"mine.rtf"_s << QString() << 0 << u"mine.rtf"_s;
    QTest::newRow("existing file, overwrite declined")
        << u"kept"_s << u"kept.rtf"_s << int(QMessageBox::No) << QString();
    QTest::newRow("existing file, overwrite confirmed")
        << u"kept"_s << u"kept.rtf"_s << int(QMessageBox::Yes) << u"kept.rtf"_s;
    QTest::newRow("cancel") << QString() << QString() << 0 << QString();
}

// Drives Qt's real save dialog: types the name and presses Enter (or Cancel).
void TestFrmSave::saveDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(int, overwriteAnswer);
    QFETCH(QString, written);

    const QDir dir(m_dir->path());
    const QByteArray oldContent("an earlier result");
    if (!existing.isEmpty())
        QVERIFY(writeFile(dir.filePath(existing), oldContent));
    const QStringList before = dir.entryList(QDir::Files);
    openWindow();

    QString title, suffix, nameAtStart, overwritePrompt;
    QStringList filters;
    bool saveMode = false;
    bool confirmsOverwrite = false;
    {
        ModalCloser closer([&](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files) {
                dialog->close();
                return;
            }
            title = files->windowTitle();
            suffix = files->defaultSuffix();
            filters = files->nameFilters();
            saveMode = files->acceptMode() == QFileDialog::AcceptSave;
            confirmsOverwrite = !files->testOption(QFileDialog::DontConfirmOverwrite);
            auto *name = files->findChild<QLineEdit *>(u"fileNameEdit"_s);
            nameAtStart = name ? name->text() : u"<no name box>"_s;
            if (typed.isEmpty() || !name) {
                files->reject();
                return;
            }
            files->setDirectory(dir);
            name->setFocus();
            name->setText(typed);
            if (overwriteAnswer) {
                ModalCloser prompt(ModalCloser::press(overwriteAnswer));
                QTest::keyClick(name, Qt::Key_Return);
                overwritePrompt = prompt.text();
            } else {
                QTest::keyClick(name, Qt::Key_Return);
            }
            if (files->isVisible())
                files->reject();
        });
        QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    }
    QCOMPARE(title, u"Save Your Rizuvizur Result ...."_s);
    QCOMPARE(filters, QStringList{u"Rich Text Format (*.rtf)"_s});
    QCOMPARE(suffix, u"rtf"_s);
    QVERIFY(saveMode);
    QVERIFY(confirmsOverwrite);
    QCOMPARE(nameAtStart, QString());
    if (overwriteAnswer)
        QVERIFY2(overwritePrompt.contains(existing), qPrintable(overwritePrompt));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QStringList expected = before;
    if (!written.isEmpty() && !expected.contains(written))
        expected.append(written);
    expected.sort();
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), expected);
    if (!written.isEmpty())
        QCOMPARE(readAll(dir.filePath(written)), child<RichTextBox>("RTB")->toRtf());
    else if (!existing.isEmpty())
        QCOMPARE(readAll(dir.filePath(existing)), oldContent);
}

void TestFrmSave::savedFileReadsAsRtf()
{
    const QString path = m_dir->filePath(u"result.rtf"_s);
    ScopedSaveFileChooser chooser([path](QWidget *) { return path; });
    openWindow();
    UnexpectedDialogs dialogs;
    QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    QVERIFY2(dialogs.seen.isEmpty(), qPrintable(dialogs.seen.join(u"\n")));

    // unrtf's plain text: every line of the document, in order.
    QString text = run(u"unrtf"_s, {u"--text"_s, path});
    text = text.mid(text.indexOf(u"-----------------\n"_s) + 18);
    const QStringList lines =
        documentLines(*m_state, Description, m_state->catalogue.typeDescription(1));
    QCOMPARE(text.split(u'\n'), lines + QStringList{QString()});

    // unrtf's HTML: every run with its bold flag and colour, in the box's font.
    const QString html = run(u"unrtf"_s, {u"--html"_s, path});
    QVERIFY2(html.contains(u"<font face=\"Verdana\">"_s), qPrintable(html.left(600)));
    RunRecorder composed;
    composeResultDocument(*m_state, Description, composed);
    const QList<Run> expected = mergedRuns(composed.runs);
    const QList<Run> saved = htmlRuns(html);
    QCOMPARE(saved.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(saved.at(i) == expected.at(i),
                 qPrintable(u"run "_s + QString::number(i) + u": "_s + saved.at(i).text));
}

void TestFrmSave::saveFailureSaysSo_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("disk full") << u"full"_s;
    QTest::newRow("read-only file system") << u"read-only"_s;
    QTest::newRow("folder gone") << u"gone"_s;
}

// Real failures, also for root: a tiny file system that is full or mounted
// read-only, and a folder that no longer exists.
void TestFrmSave::saveFailureSaysSo()
{
    QFETCH(QString, failure);

    QString folder = m_dir->filePath(u"small"_s);
    QVERIFY(QDir().mkpath(folder));
    const QByteArray oldContent("the result saved last week");
    const QString kept = folder + u"/kept.rtf"_s;
    QString target = kept;
    if (failure == u"gone") {
        target = folder + u"/removed/kept.rtf"_s;
    } else {
        QProcess mount;
        mount.start(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s, folder});
        QVERIFY(mount.waitForFinished());
        QVERIFY2(mount.exitCode() == 0,
                 qPrintable(u"these failures need a tmpfs mount (run as root): "_s +
                            QString::fromLocal8Bit(mount.readAllStandardError())));
        m_mounted = folder;
    }
    QVERIFY(writeFile(kept, oldContent));
    if (failure == u"full") {
        QFile filler(folder + u"/filler"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    } else if (failure == u"read-only") {
        QCOMPARE(QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, folder}), 0);
    }
    const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);

    ScopedSaveFileChooser chooser([target](QWidget *) { return target; });
    openWindow();
    {
        ModalCloser closer(ModalCloser::press(QMessageBox::Ok));
        QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
        QCOMPARE(closer.title(), u"RO Dezizoviz Izuvaded"_s);
        QVERIFY2(closer.text().contains(u"not saved"_s), qPrintable(closer.text()));
        QVERIFY2(closer.text().contains(target), qPrintable(closer.text()));
    }
    QCOMPARE(readAll(kept), oldContent);
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), before);
}

void TestFrmSave::printWithoutPrinterSaysSo()
{
    QVERIFY2(qEnvironmentVariable("CUPS_SERVER").endsWith(u"no-spooler.sock"),
             "run through CTest, which points CUPS_SERVER where no spooler answers");
    openWindow();
    ModalCloser closer(ModalCloser::press(QMessageBox::Ok));
    QTest::mouseClick(child<QPushButton>("cmdPrint"), Qt::LeftButton);
    QCOMPARE(closer.title(), u"RO Dezizoviz Izuvaded"_s);
    QVERIFY2(closer.text().contains(u"not printed"_s), qPrintable(closer.text()));
}

// The reader starts at "Personality Type:" with the caret there, not on a link.
void TestFrmSave::opensAtTheTopWithTheFocusInTheDocument()
{
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *box = child<RichTextBox>("RTB");
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->textCursor().position(), 0);
    QVERIFY2(box->verticalScrollBar()->maximum() > 0, "the document is longer than the box");
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    QVERIFY(box->cursorRect().top() >= 0 && box->cursorRect().top() < 20);
}

void TestFrmSave::keysGoRoundTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("reached");
    const QStringList forward{u"cmdSave"_s, u"cmdPrint"_s, u"Label7"_s,
                              u"Label14"_s, u"Label3"_s,   u"RTB"_s};
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end() - 1);
    QTest::newRow("Tab") << int(Qt::Key_Tab) << forward;
    QTest::newRow("Shift+Tab") << (Qt::SHIFT | Qt::Key_Backtab).toCombined() << backward;
    // From the document: these keys leave it as Tab does.
    QTest::newRow("Ctrl+Tab") << (Qt::CTRL | Qt::Key_Tab).toCombined() << forward.mid(0, 1);
    QTest::newRow("Ctrl+Shift+Tab")
        << (Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab).toCombined() << backward.mid(0, 1);
    QTest::newRow("F6") << int(Qt::Key_F6) << forward.mid(0, 1);
    QTest::newRow("Shift+F6") << (Qt::SHIFT | Qt::Key_F6).toCombined() << backward.mid(0, 1);
}

// Tab leaves the document (where it would type a tab that a save then writes) and goes
// round every control of the window.
void TestFrmSave::keysGoRoundTheWindow()
{
    QFETCH(int, key);
    QFETCH(QStringList, reached);
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *box = child<RichTextBox>("RTB");
    const QString before = box->plainTextCrlf();
    QStringList visited;
    for (qsizetype press = 0; press < reached.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, reached);
    QCOMPARE(box->plainTextCrlf(), before);
}

void TestFrmSave::keysSaveAndPrint_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("saves");
    QTest::newRow("Enter on Save") << u"cmdSave"_s << int(Qt::Key_Return) << true;
    QTest::newRow("Ctrl+S in the document")
        << u"RTB"_s << (Qt::CTRL | Qt::Key_S).toCombined() << true;
    QTest::newRow("Enter on Print") << u"cmdPrint"_s << int(Qt::Key_Return) << false;
    QTest::newRow("Ctrl+P in the document")
        << u"RTB"_s << (Qt::CTRL | Qt::Key_P).toCombined() << false;
}

// Save and print from the keyboard: Enter on the focused button or the standard keys.
// Printing finds no printer here and says so.
void TestFrmSave::keysSaveAndPrint()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, saves);
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    const QString path = m_dir->filePath(u"result.rtf"_s);
    int asked = 0;
    ScopedSaveFileChooser chooser([path, &asked](QWidget *) {
        ++asked;
        return path;
    });
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
    UnexpectedDialogs dialogs;
    QTest::keyClick(QApplication::focusWidget(), combination.key(),
                    combination.keyboardModifiers());
    QCOMPARE(asked, saves ? 1 : 0);
    QCOMPARE(QFile::exists(path), saves);
    if (saves) {
        QCOMPARE(readAll(path), child<RichTextBox>("RTB")->toRtf());
        QVERIFY2(dialogs.seen.isEmpty(), qPrintable(dialogs.seen.join(u"\n")));
    } else {
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY2(dialogs.seen.first().contains(u"not printed"_s), qPrintable(dialogs.seen.first()));
    }
}

void TestFrmSave::linksReadAsLinks_data()
{
    linkCaptions_data();
}

void TestFrmSave::linksReadAsLinks()
{
    QFETCH(QString, name);
    QFETCH(QString, pageKey);
    openWindow();
    auto *label = m_window->findChild<QLabel *>(name);
    verifyReadAsLink(label, label->text(), pageKey);
}

// Under a dark theme the document keeps its white ground, so its black, dark blue and
// cyan runs keep their contrast.
void TestFrmSave::documentStaysWhiteUnderADarkTheme()
{
    const ScopedDarkPalette dark;
    openWindow();
    auto *box = child<RichTextBox>("RTB");
    const QColor ground = drawnBackground(box->viewport());
    QCOMPARE(ground, QColor(Qt::white));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(qRound(contrastRatio(QColor(0, 0, 128), ground) * 100), 1601);
    QCOMPARE(qRound(contrastRatio(QColor(0, 128, 128), ground) * 100), 477);
    QCOMPARE(qRound(contrastRatio(QColor(0, 0, 0), ground) * 100), 2100);
}

QTEST_MAIN(TestFrmSave)
#include "tst_resultdocumentwindow.moc"
