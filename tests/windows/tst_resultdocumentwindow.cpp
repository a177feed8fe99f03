// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "scoredresult.h"

#include "accessibilitycheck.h"
#include "boxtext.h"
#include "designcheck.h"
#include "engine/resulttexts.h"
#include "engine/twips.h"
#include "longtext.h"
#include "modalcloser.h"
#include "output/printhandover.h"
#include "output/resultfile.h"
#include "printspool.h"
#include "privileged.h"
#include "programtest.h"
#include "recordingsink.h"
#include "scopedenvironment.h"
#include "silentsocket.h"
#include "timelimits.h"
#include "urlcatcher.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "widgets/webpage.h"
#include "windowcheck.h"
#include "windows/resultdocumentwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The caption handed to every window opened with the default argument and to each direct
// composition of the document, so the expected lines and runs always use the same text.
const QString Description = QStringLiteral("The description caption of the result window.");

// One styled run as the document writes it.
using Run = SinkRun;

// Neighbouring runs of one style as one, line ends as LF, empty runs dropped: the
// form in which a reader gives the runs back.
QList<Run> mergedRuns(const QList<Run> &runs)
{
    // Each run is taken by value, so the caller's list keeps its CRLFs. A run that held only
    // "\r\n" becomes "\n" and is kept; only runs that were empty to begin with are dropped.
    QList<Run> merged;
    for (Run run : runs) {
        run.text.replace(u"\r\n"_s, u"\n"_s);
        if (run.text.isEmpty())
            continue;
        // Only the last kept run is compared, and only on bold and colour. Two runs of one style
        // with a dropped empty run between them still join: {bold, cyan, "A"}, {bold, cyan, ""},
        // {bold, cyan, "B\r\n"} gives one run {bold, cyan, "AB\n"}.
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
    // The 6 is the length of "<body>", so the parse starts at the first character after the tag.
    const QString body = html.mid(html.indexOf(u"<body>"_s) + 6);
    // Each match is either one whole tag or a stretch of text up to the next '<'. For example,
    // "<b>Hi</b>" yields "<b>", "Hi" and "</b>".
    static const QRegularExpression token(u"<[^>]*>|[^<]+"_s);
    QList<Run> runs;
    // This is a depth count rather than a flag, so nested bold holds until every <b> is closed. In
    // <b><b>x</b>y</b>, both x and y are bold.
    int bold = 0;
    // A stack of open font tags. A tag without a readable colour pushes an empty entry, so its
    // </font> pops the right level and the colour falls back to the enclosing tag.
    QList<std::optional<Rgb>> fonts;
    // Walks the stack from the innermost tag outward and returns the first colour set. With no
    // coloured tag open, it returns Black.
    const auto colour = [&fonts] {
        for (qsizetype i = fonts.size() - 1; i >= 0; --i) {
            if (fonts.at(i))
                return *fonts.at(i);
        }
        return Black;
    };
    // Every piece of text and every <br> becomes its own run, carrying the bold state and colour
    // in force at that point.
    const auto append = [&](const QString &text) { runs.append({bold > 0, colour(), text}); };
    // Only a tag that is exactly one color attribute with six hex digits matches. "<font
    // color=\"#0A8000\">" gives Rgb{10, 128, 0}, while a tag with a face attribute pushes an empty
    // entry.
    static const QRegularExpression colourTag(u"^<font color=\"#(..)(..)(..)\">$"_s);
    for (auto it = token.globalMatch(body); it.hasNext();) {
        const QString part = it.next().captured();
        // Tags not named below, such as <p>, fall through every branch and are dropped without
        // affecting style or text.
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
            // Raw newlines in the HTML are only layout; only <br> stands for a line end of the
            // document.
            text.remove(u'\n');
            text.replace(u"&lt;"_s, u"<"_s)
                .replace(u"&gt;"_s, u">"_s)
                .replace(u"&quot;"_s, u"\""_s);
            // &amp; is decoded last, so "&amp;lt;" ends as the text "&lt;" and is not turned
            // further into "<".
            text.replace(u"&amp;"_s, u"&"_s);
            append(text);
        }
    }
    // The runs are merged the same way as the composed ones, so the comparison does not depend on
    // how the reader splits spans of one style.
    return mergedRuns(runs);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file yields a marker text rather than empty bytes, so it can never match an
    // expected content by accident and shows up in the failure output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Returns true only when the file opened and every byte went out in one write.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 s. A timeout, crash or nonzero exit code returns a "<program failed:
    // stderr>" text instead of output, so the tool's own complaint appears in the comparison that
    // follows.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Counts the paint events that reach one window and its children.
class WindowPaints : public QObject
{
public:
    // The filter sits on the application, so it sees the events of every object. Each filter call
    // is counted only when it is a paint event for a widget whose top-level window is the watched
    // one.
    explicit WindowPaints(const QWidget *window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Read directly by the test, which compares the count before and after asking for a repaint.
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            ++paints;
        // Returning false lets every event go on to its target; the filter only counts.
        return false;
    }

private:
    // Compared by address only and never dereferenced.
    const QWidget *m_window;
};

// Whether a PDF file is complete: its writer ends it with the "%%EOF" marker.
bool pdfComplete(const QString &path)
{
    QFile file(path);
    // Trailing whitespace and newlines are trimmed first, so a marker followed by a final line end
    // still counts as complete.
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

// Each test function gets a fresh result from init and a fresh window from openWindow; cleanup
// tears both down together with the temporary folder and any mount.
class TestResultDocumentWindow : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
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
    void saveDialogPastAnUntakableSettingsLock();
    void saveFailureSaysSo_data();
    void saveFailureSaysSo();
    void printWithoutPrinterSaysSo_data();
    void printWithoutPrinterSaysSo();
    void printToAPdfFileAsksNoPrintSystem();
    void longPrint_data();
    void longPrint();
    void opensAtTheTopWithTheFocusInTheDocument();
    void keysGoRoundTheWindow_data();
    void keysGoRoundTheWindow();
    void keysSaveAndPrint_data();
    void keysSaveAndPrint();
    void linksReadAsLinks_data();
    void linksReadAsLinks();
    void documentStaysWhiteUnderADarkTheme();

private:
    // Opening again replaces, and so destroys, the window held before.
    ResultDocumentWindow *openWindow(const QString &description = Description);
    template <typename T> T *child(const char *name)
    {
        // A missing widget aborts the whole run with qFatal. QVERIFY could not be used here,
        // because a template that returns a pointer cannot return from the test function.
        T *widget = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }

    // The window is built on a reference to this state, so the state must outlive it; cleanup
    // destroys the window first.
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ResultDocumentWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Mounted only by saveFailureSaysSo, inside m_dir. cleanup unmounts it after the window is
    // gone and before the temporary folder is removed.
    TinyMount m_mount;
};

void TestResultDocumentWindow::init()
{
    m_state = std::make_unique<ProgramState>();
    // Every test starts with one test already taken on these answers, so each window opened has a
    // result to show.
    takeTest(*m_state, {0, 3, 6, 0, 0, 0, 0, 0, 0}, 1995);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestResultDocumentWindow::cleanup()
{
    // Order matters: the window refers to m_state, and the mount point lies inside m_dir.
    m_window.reset();
    m_mount.unmount();
    m_dir.reset();
    ProgramTest::cleanup();
}

ResultDocumentWindow *TestResultDocumentWindow::openWindow(const QString &description)
{
    m_window = std::make_unique<ResultDocumentWindow>(*m_state, description);
    m_window->show();
    // A window that never becomes exposed makes every later key and mouse check meaningless, so
    // the run stops.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("the document window did not show");
    return m_window.get();
}

void TestResultDocumentWindow::document_data()
{
    // Answers of a test taken before the one under check; an empty list means there is none.
    QTest::addColumn<QList<int>>("earlier");
    QTest::addColumn<QList<int>>("keyed");
    QTest::addColumn<QString>("dominant");
    QTest::addColumn<QString>("wing");
    // The expected wing slot, where -1 stands for WingBalanced.
    QTest::addColumn<int>("wingSlot");

    QTest::newRow("left wing") << QList<int>() << QList<int>{0, 3, 6, 0, 0, 0, 0, 0, 0}
                               << u"The Performer"_s << u"The Helper"_s << 1;
    QTest::newRow("right wing over the end")
        << QList<int>() << QList<int>{4, 0, 0, 0, 0, 0, 0, 1, 6} << u"The Mediator"_s
        << u"The Perfectionist"_s << 0;
    QTest::newRow("balanced") << QList<int>() << QList<int>{0, 0, 6, 0, 0, 0, 0, 0, 0}
                              << u"The Performer"_s << u"Balanced"_s << -1;
    // The balanced result comes after a test that had a wing, so the document must not carry the
    // earlier wing's description.
    QTest::newRow("balanced after a wing")
        << QList<int>{0, 3, 6, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 2, 6, 2, 0}
        << u"The Epicure"_s << u"Balanced"_s << -1;
}

void TestResultDocumentWindow::document()
{
    QFETCH(QList<int>, earlier);
    QFETCH(QList<int>, keyed);
    QFETCH(QString, dominant);
    QFETCH(QString, wing);
    QFETCH(int, wingSlot);

    // A fresh run of the program, so that only the rows that ask for it have an earlier test.
    m_state = std::make_unique<ProgramState>();
    if (!earlier.isEmpty()) {
        takeTest(*m_state, earlier, 7);
        // Proves the earlier test really left a wing described, so the balanced row starts from a
        // state that had one.
        QVERIFY(isTypeSlot(m_state->result.WingDescribed));
    }
    takeTest(*m_state, keyed, 8);
    QCOMPARE(m_state->catalogue.typeName(m_state->result.DominantType), dominant);
    QCOMPARE(wingName(*m_state), wing);
    QCOMPARE(m_state->result.Wing, wingSlot < 0 ? WingBalanced : wingSlot);
    bool shuffled = false;
    // With questions in bank order, a document listing them by bank position and one listing them
    // as asked would read the same; the fixture must be shuffled so the two differ.
    for (int position = 0; position < QuestionCount; ++position)
        shuffled = shuffled || m_state->test.QuestionOrder[position] != position;
    QVERIFY2(shuffled, "the fixture needs an order other than the bank's");

    // A balanced result has no wing description, so the lines and runs expect an empty one.
    const QString wingDescription =
        wingSlot < 0 ? QString() : m_state->catalogue.typeDescription(wingSlot);
    const QStringList expected = documentLines(*m_state, Description, wingDescription);
    // The header has six pairs of lines, each a line followed by its blank line, making 12; each
    // question then adds its question, its answer and a blank line.
    QCOMPARE(expected.size(), 12 + 3 * QuestionCount);

    // Every line ends with CRLF, so the text ends with an empty last line.
    const QStringList shown =
        plainTextCrlf(*openWindow()->findChild<RichTextBox *>(u"RTB"_s)).split(Crlf);
    // Every line ends with CRLF, so splitting the box's text leaves one empty entry after the last
    // line.
    QCOMPARE(shown, expected + QStringList{QString()});

    RecordingSink recorder;
    // The same composition that fills the box is written to a recorder, so the styled runs can be
    // checked one by one.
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
    // The counts are compared first, so a missing or extra run fails on the sizes; the loop then
    // names the index of the first differing run.
    QCOMPARE(recorder.runs.size(), runs.size());
    for (qsizetype i = 0; i < runs.size(); ++i)
        QVERIFY2(recorder.runs.at(i) == runs.at(i), qPrintable(u"run "_s + QString::number(i)));
}

void TestResultDocumentWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Label14") << u"Label14"_s
                             << u"The Most Popular Online Orvane Discussion Board"_s;
    QTest::newRow("Label3") << u"Label3"_s
                            << u"Click Here To Visit "_s + makerSiteAddress() + u" Now"_s;
    // The box's caption column stays empty; the box branch below checks font and typing instead.
    QTest::newRow("RTB") << u"RTB"_s << QString();
    QTest::newRow("cmdSave") << u"cmdSave"_s << u"&Save"_s;
    QTest::newRow("cmdPrint") << u"cmdPrint"_s << u"&Print"_s;
    QTest::newRow("Label7")
        << u"Label7"_s
        << u"Home Business Opportunity. Start your own Internet business and make money online. "
           "Get this software fully branded for your website. Click here for more details."_s;
}

void TestResultDocumentWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // The designed rectangle in twips is looked up by object name, before the window opens.
    const QRect twips = designedTwips(ResultDocumentWindow::design(), qPrintable(name));

    openWindow();
    QCOMPARE(m_window->objectName(), u"frmSave"_s);
    QCOMPARE(m_window->windowTitle(), u"RO Dezizoviz Izuvaded v1.95"_s);
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(m_window->size(), Twips::size(ResultDocumentWindow::design().twips.width(),
                                           ResultDocumentWindow::design().twips.height()));
    // The whole design is checked on every row, not only the named widget.
    const QStringList faults = designFaults(m_window.get(), ResultDocumentWindow::design(), true);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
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
        // Label7 is the only bold label and is drawn white; the other link labels are blue.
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
        // Ctrl+Home puts the caret at the very start, so the typed word must lead the text.
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(box, u"Typed "_s);
        QVERIFY(plainTextCrlf(*box).startsWith(u"Typed Personality Type: "_s));
    }
}

void TestResultDocumentWindow::linkCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageKey");
    QTest::newRow("Label14") << u"Label14"_s << u"home-page"_s;
    QTest::newRow("Label3") << u"Label3"_s << u"home-page"_s;
    QTest::newRow("Label7") << u"Label7"_s << u"fully-branded"_s;
}

void TestResultDocumentWindow::linkCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, pageKey);

    UrlCatcher catcher;
    openWindow();
    auto *label = m_window->findChild<QLabel *>(name);
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    // One click must open exactly one page, the label's own.
    QCOMPARE(catcher.pageKeys(), QStringList{pageKey});
}

void TestResultDocumentWindow::clipboardEmptied_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("move over the document") << u"move"_s;
    QTest::newRow("click in the document") << u"click"_s;
    QTest::newRow("type into the document") << u"type"_s;
}

void TestResultDocumentWindow::clipboardEmptied()
{
    QFETCH(QString, action);

    // What the user copied elsewhere stays: the window takes back only its own copies.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"copied before"_s);
    openWindow();
    auto *box = child<RichTextBox>("RTB");
    const QPoint inside = box->viewport()->rect().center();
    QTest::mouseMove(box->viewport(), inside);
    // A mouse move before any copy from the document must not clear the clipboard.
    QCOMPARE(clipboard->text(), u"copied before"_s);

    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Copying the document's own text; the check below shows the window then takes it back.
    QVERIFY(clipboard->text().startsWith(u"Personality Type:"_s));
    if (action == u"move")
        QTest::mouseMove(box->viewport(), inside + QPoint(1, 1));
    else if (action == u"click")
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, inside);
    else
        QTest::keyClicks(box, u"x"_s);
    // Polled rather than checked at once, since the clipboard may be cleared only after the
    // action's events are handled. On failure, the text that stayed is printed.
    QTRY_VERIFY2(clipboard->text().isEmpty(), qPrintable(clipboard->text()));

    clipboard->setText(u"copied elsewhere"_s);
    // After the window's own copy has been cleared, a foreign copy survives both a move and
    // typing.
    QTest::mouseMove(box->viewport(), inside);
    QTest::keyClicks(box, u"y"_s);
    QCOMPARE(clipboard->text(), u"copied elsewhere"_s);
}

void TestResultDocumentWindow::saveDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("overwriteAnswer"); // 0: no prompt expected
    QTest::addColumn<QString>("written");     // empty: nothing written
    QTest::addColumn<int>("fileType");        // the filter chosen: 0 RTF, 1 PDF, 2 ODT
    QTest::addColumn<QByteArray>("start");    // of the file written, when not RTF

    QTest::newRow("name without extension gets .rtf")
        << u"result"_s << QString() << 0 << u"result.rtf"_s << 0 << QByteArray();
    QTest::newRow("name with extension")
        << u"mine.rtf"_s << QString() << 0 << u"mine.rtf"_s << 0 << QByteArray();
    QTest::newRow("existing file, overwrite declined")
        << u"kept"_s << u"kept.rtf"_s << int(QMessageBox::No) << QString() << 0 << QByteArray();
    QTest::newRow("existing file, overwrite confirmed")
        << u"kept"_s << u"kept.rtf"_s << int(QMessageBox::Yes) << u"kept.rtf"_s << 0
        << QByteArray();
    QTest::newRow("cancel") << QString() << QString() << 0 << QString() << 0 << QByteArray();
    QTest::newRow("PDF chosen: .pdf added")
        << u"result"_s << QString() << 0 << u"result.pdf"_s << 1 << QByteArray("%PDF-");
    QTest::newRow("OpenDocument chosen: .odt added")
        << u"result"_s << QString() << 0 << u"result.odt"_s << 2 << QByteArray("PK\x03\x04");
    QTest::newRow("PDF typed while RTF is chosen")
        << u"mine.pdf"_s << QString() << 0 << u"mine.pdf"_s << 0 << QByteArray("%PDF-");
    QTest::newRow("another extension typed: the chosen type")
        << u"mine.txt"_s << QString() << 0 << u"mine.txt"_s << 2 << QByteArray("PK\x03\x04");
    QTest::newRow("existing file of the chosen type, overwrite confirmed")
        << u"kept"_s << u"kept.odt"_s << int(QMessageBox::Yes) << u"kept.odt"_s << 2
        << QByteArray("PK\x03\x04");
}

// Drives Qt's real save dialog: types the name and presses Enter (or Cancel).
void TestResultDocumentWindow::saveDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(int, overwriteAnswer);
    QFETCH(QString, written);
    QFETCH(int, fileType);
    QFETCH(QByteArray, start);

    // The folder listing taken before the click lets the final listing prove that at most the
    // expected file was added.
    const QDir dir(m_dir->path());
    const QByteArray oldContent("an earlier result");
    if (!existing.isEmpty())
        QVERIFY(writeFile(dir.filePath(existing), oldContent));
    const QStringList before = dir.entryList(QDir::Files);
    openWindow();

    // These are filled inside the dialog handler and checked only after the click returns. A
    // QVERIFY inside the lambda would return only from the lambda, and would do so while the
    // dialog is open.
    QString title, suffix, nameAtStart, overwritePrompt;
    QStringList filters;
    bool saveMode = false;
    bool confirmsOverwrite = false;
    {
        ModalCloser closer([&](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            // Any other modal widget that shows up is closed, so the click can never hang on it.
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
            // The cancel row, or a dialog without its name box, rejects without typing anything.
            if (typed.isEmpty() || !name) {
                files->reject();
                return;
            }
            // Points the dialog at the test's temporary folder, so the typed name resolves there.
            files->setDirectory(dir);
            // The file type chosen as a user does, in the list of types.
            auto *types = files->findChild<QComboBox *>(u"fileTypeCombo"_s);
            if (types) {
                types->setFocus();
                // Down presses from the first entry select the chosen filter; for example, a
                // fileType of 2 gives two presses and the OpenDocument entry.
                for (int step = 0; step < fileType; ++step)
                    QTest::keyClick(types, Qt::Key_Down);
            }
            name->setFocus();
            name->setText(typed);
            if (overwriteAnswer) {
                // The inner closer answers the overwrite prompt with the row's button and keeps
                // its text. It exists only around this Return press, so it cannot catch the outer
                // dialog.
                ModalCloser prompt(ModalCloser::press(overwriteAnswer));
                QTest::keyClick(name, Qt::Key_Return);
                overwritePrompt = prompt.text();
            } else {
                QTest::keyClick(name, Qt::Key_Return);
            }
            // A dialog still open after Return, as after a declined overwrite, is rejected so the
            // save ends and the click returns.
            if (files->isVisible())
                files->reject();
        });
        // The click blocks in the modal dialog until the handler closes it. The surrounding block
        // then ends the closer before anything is checked.
        QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    }
    QCOMPARE(title, u"Save Your Rizuvizur Result ...."_s);
    QCOMPARE(filters, (QStringList{u"Rich Text Format (*.rtf)"_s, u"PDF document (*.pdf)"_s,
                                   u"OpenDocument text (*.odt)"_s}));
    QCOMPARE(suffix, u"rtf"_s);
    QVERIFY(saveMode);
    QVERIFY(confirmsOverwrite);
    // The name box starts empty; nothing is suggested.
    QCOMPARE(nameAtStart, QString());
    if (overwriteAnswer)
        QVERIFY2(overwritePrompt.contains(existing), qPrintable(overwritePrompt));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QStringList expected = before;
    // An overwritten file is already in the list, so overwriting leaves the listing unchanged.
    if (!written.isEmpty() && !expected.contains(written))
        expected.append(written);
    expected.sort();
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), expected);
    // Other formats are checked by their leading bytes. An RTF file must equal the box's RTF
    // exactly, and a save that wrote nothing must leave the existing file's content as it was.
    if (!written.isEmpty() && !start.isEmpty())
        QVERIFY2(readAll(dir.filePath(written)).startsWith(start), qPrintable(written));
    else if (!written.isEmpty())
        QCOMPARE(readAll(dir.filePath(written)), child<RichTextBox>("RTB")->toRtf());
    else if (!existing.isEmpty())
        QCOMPARE(readAll(dir.filePath(existing)), oldContent);
}

void TestResultDocumentWindow::savedFileReadsAsRtf()
{
    const QString path = m_dir->filePath(u"result.rtf"_s);
    // The chooser hands back a fixed path, so this test never shows the real dialog.
    ScopedSaveFileChooser chooser([path](QWidget *) { return path; });
    openWindow();
    MessageBox::ScriptedAnswers messages;
    QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    // A good save shows no message at all; any texts asked are printed on failure.
    QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u"\n")));

    // unrtf's plain text: every line of the document, in order.
    QString text = run(u"unrtf"_s, {u"--text"_s, path});
    // Skips unrtf's header up to its dashed line; 18 is the 17 dashes plus the line end.
    text = text.mid(text.indexOf(u"-----------------\n"_s) + 18);
    const QStringList lines =
        documentLines(*m_state, Description, m_state->catalogue.typeDescription(1));
    QCOMPARE(text.split(u'\n'), lines + QStringList{QString()});

    // unrtf's HTML: every run with its bold flag and colour, in the box's font.
    const QString html = run(u"unrtf"_s, {u"--html"_s, path});
    QVERIFY2(html.contains(u"<font face=\"Verdana\">"_s), qPrintable(html.left(600)));
    RecordingSink composed;
    composeResultDocument(*m_state, Description, composed);
    // Both sides go through the same merge, so spans the reader splits or joins differently still
    // compare equal.
    const QList<Run> expected = mergedRuns(composed.runs);
    const QList<Run> saved = htmlRuns(html);
    QCOMPARE(saved.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(saved.at(i) == expected.at(i),
                 qPrintable(u"run "_s + QString::number(i) + u": "_s + saved.at(i).text));
}

// Qt's save dialog writes its last folder into Qt's own settings as it closes. A lock
// there that can never be taken (a folder where the lock file goes) must not keep the
// save waiting: the dialog closes at once and the document is written.
void TestResultDocumentWindow::saveDialogPastAnUntakableSettingsLock()
{
    // The user-scope settings file of QtProject; its lock file sits next to it with ".lock" added.
    const QString qtSettings = QSettings(QSettings::UserScope, u"QtProject"_s).fileName();
    const QString settingsFolder = QFileInfo(qtSettings).absolutePath();
    const QString lock = qtSettings + u".lock"_s;
    // A folder at the lock file's path means the lock file can never be created.
    QVERIFY(QDir().mkpath(lock));
    // Runs on every exit, failed checks included: it removes the folder and points the native
    // user-scope settings back at the folder found above.
    const auto restore = qScopeGuard([&] {
        QDir(lock).removeRecursively();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
    });
    // Should the save wait on the lock, the folder goes after a while so that the test
    // ends and fails instead of hanging.
    std::atomic<bool> saved = false;
    std::atomic<bool> lockTakenAway = false;
    // Polls every 20 ms, for at most a scaled 15 s. If the save has not finished by then, it
    // removes the folder so a waiting save can go on, and records that in lockTakenAway.
    std::thread release([&] {
        QElapsedTimer waited;
        waited.start();
        while (!saved && waited.elapsed() < TimeLimits::scaledMs(15000))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!saved)
            lockTakenAway = QDir(lock).removeRecursively();
    });
    // Sets saved so the thread stops polling even when a check returns early, then joins it. A
    // std::thread destroyed while still joinable would end the program.
    const auto joinRelease = qScopeGuard([&] {
        saved = true;
        release.join();
    });

    const QString path = m_dir->filePath(u"result.rtf"_s);
    openWindow();
    bool typed = false;
    QElapsedTimer clock;
    {
        ModalCloser closer([&](QWidget *dialog) {
            // The clock starts as the dialog comes up, so the time covers answering it, closing it
            // and writing the file.
            clock.start();
            typed = answerSaveDialog(dialog, m_dir->path(), u"result"_s);
        });
        QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    }
    const qint64 took = clock.elapsed();
    saved = true;
    QVERIFY2(typed, "the real save dialog came up");
    // A lock removed by the watchdog means the save only went on because the test freed it.
    QVERIFY2(!lockTakenAway, "the save waited on Qt's settings lock until the test removed it");
    QVERIFY2(took < TimeLimits::scaledMs(5000),
             qPrintable(u"the save took %1 ms after the dialog closed"_s.arg(took)));
    QCOMPARE(readAll(path), child<RichTextBox>("RTB")->toRtf());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestResultDocumentWindow::saveFailureSaysSo_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("extension");
    for (const QString &extension : {u"rtf"_s, u"pdf"_s, u"odt"_s}) {
        QTest::addRow("disk full, %s", qPrintable(extension)) << u"full"_s << extension;
        QTest::addRow("read-only file system, %s", qPrintable(extension))
            << u"read-only"_s << extension;
        QTest::addRow("folder gone, %s", qPrintable(extension)) << u"gone"_s << extension;
    }
}

// Real failures in every format, also for root: a tiny file system that is full or
// mounted read-only (mounted where the case may mount), and a folder that no longer
// exists. The old file stays whole and nothing else is left.
void TestResultDocumentWindow::saveFailureSaysSo()
{
    QFETCH(QString, failure);
    QFETCH(QString, extension);
    // The full and read-only cases mount a file system, so they run in the case's own namespace;
    // the removed-folder case needs no mount.
    if (failure != u"gone")
        RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Own);

    QString folder = m_dir->filePath(u"small"_s);
    QVERIFY(QDir().mkpath(folder));
    const QByteArray oldContent("the result saved last week");
    const QString kept = folder + u"/kept."_s + extension;
    QString target = kept;
    if (failure == u"gone") {
        // The "removed" subfolder is never created, so the save targets a folder that does not
        // exist.
        target = folder + u"/removed/kept."_s + extension;
    } else {
        QVERIFY2(m_mount.mountTmpfs(folder), qPrintable(m_mount.error()));
    }
    // Written after the mount, so the old file lives on the small file system that then fills or
    // turns read-only.
    QVERIFY(writeFile(kept, oldContent));
    if (failure == u"full") {
        QFile filler(folder + u"/filler"_s);
        // Unbuffered writes reach the file system one by one, so the first short write ends the
        // loop as soon as the disk is full.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    } else if (failure == u"read-only") {
        QVERIFY2(m_mount.makeReadOnly(), qPrintable(m_mount.error()));
    }
    // Taken after the filler is written. The listing after the failed save must be identical,
    // which means no temporary or partial file was left behind.
    const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);

    ScopedSaveFileChooser chooser([target](QWidget *) { return target; });
    openWindow();
    MessageBox::ScriptedAnswers messages;
    QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    // Exactly one warning must be shown, naming the target that failed.
    QCOMPARE(messages.asked().size(), 1);
    const MessageBox::Asked &told = messages.asked().constFirst();
    QCOMPARE(told.title, u"RO Dezizoviz Izuvaded"_s);
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY2(told.text.contains(u"not saved"_s), qPrintable(told.text));
    QVERIFY2(told.text.contains(target), qPrintable(told.text));
    // The old file must keep its content byte for byte.
    QCOMPARE(readAll(kept), oldContent);
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), before);
}

void TestResultDocumentWindow::printWithoutPrinterSaysSo_data()
{
    QTest::addColumn<QString>("spooler");
    QTest::addColumn<QString>("says");
    QTest::newRow("no print system at its socket")
        << u"none"_s << u"the print system of this computer is not running"_s;
    QTest::newRow("a print system that never answers")
        << u"silent"_s << u"the print system does not answer"_s;
}

// Print never freezes the window: a print system that is gone or hangs gets a message
// that says so, within a few seconds, while the window keeps painting.
void TestResultDocumentWindow::printWithoutPrinterSaysSo()
{
    QFETCH(QString, spooler);
    QFETCH(QString, says);
    // The test relies on CTest having pointed CUPS_SERVER at a socket where nothing answers; the
    // "none" row uses it as it is.
    QVERIFY2(qEnvironmentVariable("CUPS_SERVER").endsWith(u"no-spooler.sock"),
             "run through CTest, which points CUPS_SERVER where no spooler answers");
    // A socket that takes connections and never says a word, as a stopped spooler.
    QTemporaryDir socketFolder;
    QVERIFY(socketFolder.isValid());
    SilentSocket silent;
    std::optional<ScopedEnvironment> server;
    // The silent row listens on its own socket, which takes connections and never answers, and
    // points CUPS_SERVER there.
    if (spooler == u"silent") {
        const QByteArray path = QFile::encodeName(socketFolder.filePath(u"cups.sock"_s));
        QVERIFY(silent.listen(path));
        server.emplace("CUPS_SERVER", path);
    }
    openWindow();
    int ticks = 0;
    QTimer ticker;
    // Ticks count only while the event loop runs, so a print that blocked the thread would leave
    // the count low.
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(100);
    QElapsedTimer clock;
    clock.start();
    MessageBox::ScriptedAnswers messages;
    // The spy is set up before the click, so an end signalled during the click itself is not
    // missed.
    QSignalSpy ended(m_window.get(), &ResultDocumentWindow::printEnded);
    QTest::mouseClick(child<QPushButton>("cmdPrint"), Qt::LeftButton);
    QVERIFY(ended.wait(10000));
    const qint64 took = clock.elapsed();
    QCOMPARE(messages.asked().size(), 1);
    const MessageBox::Asked &told = messages.asked().constFirst();
    QCOMPARE(told.title, u"RO Dezizoviz Izuvaded"_s);
    QVERIFY2(told.text.startsWith(u"Your result was not printed: "_s + says),
             qPrintable(told.text));
    QVERIFY2(took < 10000, qPrintable(u"took %1 ms"_s.arg(took)));
    if (spooler == u"silent")
        QVERIFY2(ticks >= 5, "the window went on with its events while it waited");
}

// With a PDF file set as the target, Print writes the whole document there, without a
// word to the print system (CTest points it where none answers, which would give a message).
void TestResultDocumentWindow::printToAPdfFileAsksNoPrintSystem()
{
    const QString pdf = m_dir->filePath(u"printed.pdf"_s);
    openWindow();
    // With a PDF file as the target, Print writes there and never contacts the print system.
    m_window->setPdfPrintTarget(pdf);
    const auto *box = child<RichTextBox>("RTB");
    {
        const MessageBox::ScriptedAnswers messages;
        QSignalSpy ended(m_window.get(), &ResultDocumentWindow::printEnded);
        QTest::mouseClick(child<QPushButton>("cmdPrint"), Qt::LeftButton);
        QVERIFY(ended.wait(10000));
        QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u", ")));
    }
    const QString printed = pdfText(pdf);
    QVERIFY2(!printed.isEmpty(), "pdftotext found no text in the printed file");
    // Only the words are compared, so line breaks and page layout in the PDF do not matter.
    QCOMPARE(printedWords(printed), box->toPlainText().simplified().split(u' '));
}

void TestResultDocumentWindow::longPrint_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("printed");
    QTest::newRow("printed to its end") << u"none"_s << true;
    QTest::newRow("Cancel in the progress box") << u"cancel"_s << false;
    QTest::newRow("Escape in the progress box") << u"escape"_s << false;
    QTest::newRow("the window closed") << u"close"_s << false;
}

// A long document prints in a worker thread: the window goes on painting and takes
// input (typing reaches the document), Print is disabled so that further presses
// start nothing, and after a moment a progress box names the page. Cancel, Escape in
// the box or closing the window end the print at the next page and leave no file.
void TestResultDocumentWindow::longPrint()
{
    QFETCH(QString, end);
    QFETCH(bool, printed);
    const QString pdf = m_dir->filePath(u"printed.pdf"_s);
    openWindow();
    m_window->setPdfPrintTarget(pdf);
    // The window must be active, so the key clicks below reach its widgets.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *box = child<RichTextBox>("RTB");
    // The long text is added to the box; the returned full text is what the finished PDF must
    // hold.
    const QString text = appendLongText(*box, 2);
    auto *print = child<QPushButton>("cmdPrint");
    auto *progress = m_window->findChild<QWidget *>(u"fraPrinting"_s);
    QVERIFY(progress);
    // The progress frame exists from the start but stays hidden until a print has run a while.
    QVERIFY(!progress->isVisible());

    const MessageBox::ScriptedAnswers messages;
    QSignalSpy ended(m_window.get(), &ResultDocumentWindow::printEnded);
    WindowPaints watch(m_window.get());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(print, Qt::LeftButton);
    // The print is already running when the click returns, with Print disabled.
    QVERIFY(m_window->isPrinting());
    QVERIFY(!print->isEnabled());
    // More presses, by mouse and by key, while it runs: none starts a second print.
    QTest::mouseClick(print, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
    print->click();
    // A key reaches the document at once (one that takes a letter away: the document is
    // longer than typing may add to); the copy being printed stays as it was.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    // Ctrl+End then Backspace removes the last character, and the box shows it at once.
    QCOMPARE(box->toPlainText(), text.chopped(1));

    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), 5000);
    // The frame must not appear within the first 450 ms, and must appear within 5 s.
    QVERIFY2(clock.elapsed() >= 450, qPrintable(u"shown after %1 ms"_s.arg(clock.elapsed())));
    auto *label = progress->findChild<QLabel *>(u"lblPrinting"_s);
    // Once the copy is laid out: seconds on a busy machine.
    QTRY_VERIFY2_WITH_TIMEOUT(
        label->text().contains(QRegularExpression(u"^Printing page \\d+ of \\d+"_s)),
        qPrintable(label->text()), 30000);
    // Asking for a repaint and seeing the count rise shows the GUI thread is free while the worker
    // prints.
    const int paintsBefore = watch.paints;
    m_window->update();
    QTRY_VERIFY2(watch.paints > paintsBefore, "the window paints while it prints");

    if (end == u"cancel") {
        QTest::mouseClick(progress->findChild<QPushButton *>(u"cmdCancelPrint"_s), Qt::LeftButton);
    } else if (end == u"escape") {
        progress->findChild<QPushButton *>(u"cmdCancelPrint"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (end == u"close") {
        clock.restart();
        m_window->close();
        QVERIFY(!m_window->isVisible());
        // Closing must return within half a second even though a print is running.
        QVERIFY2(clock.elapsed() < 500, qPrintable(u"closed after %1 ms"_s.arg(clock.elapsed())));
    }
    // A full print may take up to a minute; a cancelled one must end within 5 s.
    QVERIFY(ended.wait(printed ? 60000 : 5000));
    QCOMPARE(ended.size(), 1);
    QVERIFY(!progress->isVisible());
    QVERIFY(print->isEnabled());
    QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u", ")));
    // A cancelled or interrupted print leaves no file at all.
    QCOMPARE(QFile::exists(pdf), printed);
    if (printed) {
        // A complete file ends with its writer's end marker, so a cut-off write fails here.
        QVERIFY(pdfComplete(pdf));
        QCOMPARE(printedWords(pdfText(pdf)), text.simplified().split(u' '));
    }
    // Nothing printed again afterwards.
    QTest::qWait(300);
    // A short wait with no second signal shows that no queued press started another print.
    QCOMPARE(ended.size(), 1);
}

// The reader starts at "Personality Type:" with the caret there, not on a link.
void TestResultDocumentWindow::opensAtTheTopWithTheFocusInTheDocument()
{
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *box = child<RichTextBox>("RTB");
    QCOMPARE(QApplication::focusWidget(), box);
    // The caret sits at position 0, the start of "Personality Type:".
    QCOMPARE(box->textCursor().position(), 0);
    QVERIFY2(box->verticalScrollBar()->maximum() > 0, "the document is longer than the box");
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    // The caret's rectangle lies within the first 20 pixels of the box, so the first line is in
    // view.
    QVERIFY(box->cursorRect().top() >= 0 && box->cursorRect().top() < 20);
}

void TestResultDocumentWindow::keysGoRoundTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("reached");
    const QStringList forward{u"cmdSave"_s, u"cmdPrint"_s, u"Label7"_s,
                              u"Label14"_s, u"Label3"_s,   u"RTB"_s};
    QStringList backward = forward;
    // Only the first five entries are reversed, so RTB stays last. Shift+Tab from the document
    // then gives Label3, Label14, Label7, cmdPrint, cmdSave and RTB.
    std::reverse(backward.begin(), backward.end() - 1);
    // Focus starts in the document, so a full cycle of presses ends back in RTB.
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
void TestResultDocumentWindow::keysGoRoundTheWindow()
{
    QFETCH(int, key);
    QFETCH(QStringList, reached);
    // Splits the stored combination back into a key and modifiers for keyClick.
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *box = child<RichTextBox>("RTB");
    const QString before = plainTextCrlf(*box);
    QStringList visited;
    for (qsizetype press = 0; press < reached.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, reached);
    // The text must be unchanged, so no press typed a tab into the document.
    QCOMPARE(plainTextCrlf(*box), before);
}

void TestResultDocumentWindow::keysSaveAndPrint_data()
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
void TestResultDocumentWindow::keysSaveAndPrint()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, saves);
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    const QString path = m_dir->filePath(u"result.rtf"_s);
    int asked = 0;
    // The chooser counts how often it is asked, which shows whether the key started a save.
    ScopedSaveFileChooser chooser([path, &asked](QWidget *) {
        ++asked;
        return path;
    });
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Focus is set with the reason Tab would give, as a keyboard user would reach the widget.
    m_window->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
    MessageBox::ScriptedAnswers messages;
    QSignalSpy printEnded(m_window.get(), &ResultDocumentWindow::printEnded);
    QTest::keyClick(QApplication::focusWidget(), combination.key(),
                    combination.keyboardModifiers());
    // The print ends with a message because no printer answers, so the test waits for its end
    // before checking.
    if (!saves)
        QVERIFY(printEnded.wait(10000));
    // The save chooser must be asked exactly once for the save keys, and never for the print keys.
    QCOMPARE(asked, saves ? 1 : 0);
    QCOMPARE(QFile::exists(path), saves);
    if (saves) {
        QCOMPARE(readAll(path), child<RichTextBox>("RTB")->toRtf());
        QVERIFY2(messages.asked().isEmpty(), qPrintable(messages.texts().join(u"\n")));
    } else {
        QCOMPARE(messages.asked().size(), 1);
        QVERIFY2(messages.texts().constFirst().contains(u"not printed"_s),
                 qPrintable(messages.texts().constFirst()));
    }
}

void TestResultDocumentWindow::linksReadAsLinks_data()
{
    // The same labels and page keys as linkCaptions.
    linkCaptions_data();
}

void TestResultDocumentWindow::linksReadAsLinks()
{
    QFETCH(QString, name);
    QFETCH(QString, pageKey);
    openWindow();
    auto *label = m_window->findChild<QLabel *>(name);
    QVERIFY(verifyReadAsLink(label, label->text(), pageKey));
}

// Under a dark theme the document keeps its white ground, so its black, dark blue and
// cyan runs keep their contrast.
void TestResultDocumentWindow::documentStaysWhiteUnderADarkTheme()
{
    const ScopedDarkPalette dark;
    openWindow();
    auto *box = child<RichTextBox>("RTB");
    // The colour read is the one actually drawn in the viewport, not just the palette entry, so a
    // style that ignores the palette still fails.
    const QColor ground = drawnBackground(box->viewport());
    QCOMPARE(ground, QColor(Qt::white));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
    // Contrast ratios against the drawn ground, times 100 and rounded: dark blue gives 16.01, dark
    // cyan 4.77 and black 21.00.
    QCOMPARE(qRound(contrastRatio(QColor(0, 0, 128), ground) * 100), 1601);
    QCOMPARE(qRound(contrastRatio(QColor(0, 128, 128), ground) * 100), 477);
    QCOMPARE(qRound(contrastRatio(QColor(0, 0, 0), ground) * 100), 2100);
}

// Creates the application object and runs every private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(TestResultDocumentWindow)
#include "tst_resultdocumentwindow.moc"
