// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/richtextbox.h"

#include "boxtext.h"
#include "engine/programstate.h"
#include "engine/resulttexts.h"
#include "modalcloser.h"
#include "output/resultfile.h"
#include "programtest.h"
#include "reporttext.h"
#include "scoredresult.h"
#include "timelimits.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <csignal>
#include <ctime>
#include <optional>
#include <sys/resource.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What the box says after a paste that left text out.
const QString ShortenedMessage = u"The pasted text was too long and has been shortened."_s;

// A text with every character the RTF writer has to escape: backslash, braces, an
// accented letter and a character beyond the basic plane (a surrogate pair).
const QString SpecialText = u"Back\\slash {braces} caf\u00e9 \U0001F600 end"_s;

// One styled piece of text; line ends count as blanks.
struct Piece
{
    // True when the fragment's weight is above QFont::Medium, so DemiBold counts as bold as well
    // as Bold.
    bool bold;
    // The foreground colour with its alpha masked off by RGB_MASK, so an opaque 0xFF000080 and the
    // expected QRgb(0x000080) compare equal.
    QRgb colour;
    // The fragment's text, or "\n" for the marker piecesOf appends at the end of each block.
    QString text;
};

// Walks every block in document order, appending one Piece per fragment and then a plain, black
// "\n" piece, so block boundaries show up as blanks when styledRuns reads the list; an empty block
// yields only its "\n" piece.
QList<Piece> piecesOf(const QTextDocument &document)
{
    QList<Piece> pieces;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // The weight and colour come from the fragment's own char format, so a style set by
            // setInsertionStyle is seen even when the block format says otherwise.
            pieces.append({format.fontWeight() > QFont::Medium,
                           format.foreground().color().rgb() & RGB_MASK, it.fragment().text()});
        }
        // Appended after every block, the last one included; its style never opens a run, because
        // styledRuns skips blanks before comparing styles.
        pieces.append({false, 0, u"\n"_s});
    }
    return pieces;
}

// Runs of equal bold flag and colour, each with its blanks collapsed to one (the RTF
// reader used here collapses runs of blanks itself), written as "bold #rrggbb text".
QStringList styledRuns(const QList<Piece> &pieces)
{
    QStringList runs;
    QString current;
    // Unset until the first non-blank character, so blanks at the start of the document never open
    // a run of their own.
    std::optional<std::pair<bool, QRgb>> style;
    // Appends the pending run only when a style is set and the run holds more than blanks,
    // trimmed, with the colour as six zero-padded hex digits: bold 0x008080 with "Heading " gives
    // "bold #008080 Heading".
    const auto flush = [&] {
        if (style && !current.trimmed().isEmpty())
            runs.append(u"%1 #%2 %3"_s.arg(style->first ? u"bold"_s : u"plain"_s)
                            .arg(style->second, 6, 16, QLatin1Char('0'))
                            .arg(current.trimmed()));
        // Cleared whether or not anything was appended, so blanks gathered under one style never
        // leak into the next run.
        current.clear();
    };
    for (const Piece &piece : pieces) {
        for (const QChar ch : piece.text) {
            // Blanks never change the style: a blank between two runs joins the earlier run and is
            // trimmed at its flush, so "Heading" bold cyan then " body" plain black gives the runs
            // "Heading" and "body".
            if (ch.isSpace()) {
                // Adds a blank only after text and never twice in a row, so "a \n  b" collapses to
                // "a b" and a run never starts with a blank.
                if (!current.isEmpty() && !current.endsWith(u' '))
                    current += u' ';
                continue;
            }
            // An unset optional never equals a pair, so the first non-blank character always opens
            // a run.
            if (style != std::pair(piece.bold, piece.colour)) {
                flush();
                style = std::pair(piece.bold, piece.colour);
            }
            current += ch;
        }
    }
    // The last run has no following style change to flush it.
    flush();
    return runs;
}

// Splits on "\n" only and keeps empty lines, then collapses and trims the blanks inside each line,
// so " a \t b\n" gives {"a b", ""}; the line count still has to match while blank differences from
// the HTML reading do not.
QStringList simplifiedLines(const QString &plainText)
{
    QStringList lines = plainText.split(u'\n');
    for (QString &line : lines)
        line = line.simplified();
    return lines;
}

// A finished test with every kind of answer, scored.
void takeTest(ProgramState &state)
{
    // Every report test starts from this state, so the expectations below (the first word "Your",
    // a run "Questions-Answers", a report too long for a 300 by 200 box) rest on it.
    takeTestAnswering(state, {Answer::Yes, Answer::No, Answer::MayBe, Answer::Yes}, 98);
}

// Returns the program's standard output, or an empty array when the program is not on PATH, did
// not finish within 60 seconds or exited non-zero; callers only test for empty, so they cannot
// tell these cases apart.
QByteArray run(const QString &program, const QStringList &arguments)
{
    // A missing tool gives a warning here rather than a failure; the caller's own check on the
    // empty result then fails the test.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        qWarning("%s is missing; scripts/install-deps.sh installs it", qPrintable(program));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started, which therefore
    // reads as empty output too.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// A missing or unreadable file reads as an empty array, the same as an empty file.
QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The box saved to a file and read back by unrtf, a reader independent of this program, as
// HTML; empty when the file was not saved exactly or unrtf could not read it.
QByteArray unrtfHtmlOf(const RichTextBox &box)
{
    // The folder and the saved file are removed when dir goes out of scope, after unrtf's output
    // has been read.
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"result.rtf"_s);
    QString error;
    // On a false return the reason is in error; it is only printed, and the caller sees an empty
    // result.
    if (!saveRtfFile(*box.document(), box.font(), fileName, &error)) {
        qWarning("saving failed: %s", qPrintable(error));
        return {};
    }
    // The saved bytes must equal what toRtf gives, so unrtf reads exactly what the box writes; any
    // difference yields an empty result, which callers report as a failure.
    if (fileContents(fileName) != box.toRtf())
        return {};
    return run(u"unrtf"_s, {u"--html"_s, fileName});
}

// True only when the file opened and every byte was written; a short write counts as failure.
bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Lowers the largest file size this process may write, so that writing fails with
// EFBIG even for root; restores the limit when it goes out of scope.
class FileSizeLimit
{
public:
    // Saves the current limits, then ignores SIGXFSZ, because by default that signal ends the
    // process when a write passes the limit; ignored, the write fails with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // m_saved is zero-initialised, so if this call fails the destructor sets a zero limit.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit changes; the hard limit stays as saved, so the destructor can raise
        // the soft one back.
        limit.rlim_cur = bytes;
        // Fails when bytes exceeds the hard limit; callers must check active() before relying on
        // the limit.
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the size limit before the signal handler, so SIGXFSZ stays ignored for as long as
    // the lowered limit is in force.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

// The box's entry points for pastes and drops, which Qt's editor calls.
class PastingBox : public RichTextBox
{
public:
    using RichTextBox::canInsertFromMimeData;
    using RichTextBox::insertFromMimeData;
};

// Clipboard data that names the formats it is given, whatever it holds, and counts every
// read of its data: the X11 clipboard, once emptied, hands over a source that names no
// formats, and nothing that source might still hold belongs in the box.
class OfferedData : public QMimeData
{
public:
    explicit OfferedData(const QStringList &offered) : m_offered(offered) {}
    // Only the list given at construction is reported; formats stored with setData but not offered
    // stay invisible.
    QStringList formats() const override { return m_offered; }
    // Matches formats(), so Qt's own checks for text see nothing unless text/plain was offered,
    // whatever setData stored.
    bool hasFormat(const QString &format) const override { return m_offered.contains(format); }
    int reads() const { return m_reads; }

protected:
    // Every read of the stored data passes through here, whichever accessor calls it, and is
    // counted before the base class hands out what setData stored.
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        ++m_reads;
        return QMimeData::retrieveData(format, type);
    }

private:
    QStringList m_offered;
    // Mutable because retrieveData is const.
    mutable int m_reads = 0;
};

// An editable box in a window of its own, with the keyboard focus, for pastes by key.
struct ShownBox
{
    // ok stays false when the window does not become active within the default wait; each test
    // checks it before pasting, since key clicks would otherwise go nowhere.
    ShownBox()
    {
        box.resize(600, 400);
        box.show();
        ok = QTest::qWaitForWindowActive(&box);
        // Focus is set after activation so that the key clicks reach the box.
        box.setFocus();
    }
    // Clears the clipboard so that no later test pastes this one's text.
    ~ShownBox() { QGuiApplication::clipboard()->clear(); }
    // Goes through the editor's key handling and so its paste path, not through insertFromMimeData
    // directly.
    void pasteByKey() { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); }

    PastingBox box;
    bool ok = false;
};

} // namespace

class TestRichTextBox : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void runsKeepTheirStyles();
    void lineEndsBecomeBlocks_data();
    void lineEndsBecomeBlocks();
    void reportGivesItsLines();
    void insertAllMatchesRunByRun_data();
    void insertAllMatchesRunByRun();
    void selectionStartAndLength();
    void readOnlyBoxScrollsAndSelects();

    void pasteTakesPlainTextOnly_data();
    void pasteTakesPlainTextOnly();
    void pasteFromAnEmptiedClipboard();
    void pasteIsBounded_data();
    void pasteIsBounded();
    void shortenedPasteTellsTheUser();
    void documentIsBounded_data();
    void documentIsBounded();

    void rtfSource_data();
    void rtfSource();
    void rtfReadBackByUnrtf();
    void rtfReadBackKeepsWords_data();
    void rtfReadBackKeepsWords();
    void rtfCodePageKeepsLetters_data();
    void rtfCodePageKeepsLetters();
    void failedSaveKeepsExistingFile_data();
    void failedSaveKeepsExistingFile();
    void saveReplacesExistingFile();
};

void TestRichTextBox::runsKeepTheirStyles()
{
    RichTextBox box;
    box.setInsertionStyle(true, HeadingCyan);
    box.insertText(u"Heading"_s);
    box.setInsertionStyle(false, Black);
    box.insertText(u" body"_s);

    QCOMPARE(styledRuns(piecesOf(*box.document())),
             QStringList({u"bold #008080 Heading"_s, u"plain #000000 body"_s}));
    // The caret ends after all 12 characters: 7 of "Heading" plus 5 of " body".
    QCOMPARE(box.textCursor().position(), 12);
    QCOMPARE(box.toPlainText(), u"Heading body"_s);
}

void TestRichTextBox::lineEndsBecomeBlocks_data()
{
    QTest::addColumn<QStringList>("inserts");
    QTest::addColumn<QString>("plainText");

    QTest::newRow("CRLF") << QStringList{u"A\r\nB"_s} << u"A\nB"_s;
    QTest::newRow("lone LF") << QStringList{u"A\nB"_s} << u"A\nB"_s;
    QTest::newRow("lone CR") << QStringList{u"A\rB"_s} << u"A\nB"_s;
    // CRLF is one line end, so two of them make a single empty line between A and B.
    QTest::newRow("CRLF twice is one blank line") << QStringList{u"A\r\n\r\nB"_s} << u"A\n\nB"_s;
    // "\n\r" is not a pair: LF then CR are two line ends, which gives the empty line between D and
    // E.
    QTest::newRow("mixed") << QStringList{u"A\r\nB\rC\nD\n\rE"_s} << u"A\nB\nC\nD\n\nE"_s;
    // Line ends split over two inserts: "A\nB\n\n" has three ends, so four blocks, the last two
    // empty.
    QTest::newRow("trailing CRLF CRLF") << QStringList{u"A\r\n"_s, u"B\r\n\r\n"_s} << u"A\nB\n\n"_s;
}

void TestRichTextBox::lineEndsBecomeBlocks()
{
    QFETCH(QStringList, inserts);
    QFETCH(QString, plainText);

    RichTextBox box;
    for (const QString &text : inserts)
        box.insertText(text);
    QCOMPARE(box.toPlainText(), plainText);
    // One block per line end plus one, e.g. "A\nB\n\n" has 3 newlines and 4 blocks.
    QCOMPARE(box.document()->blockCount(), plainText.count(u'\n') + 1);
    // The box's CRLF text is its plain text with each "\n" written as "\r\n".
    QCOMPARE(plainTextCrlf(box), QString(plainText).replace(u"\n"_s, u"\r\n"_s));
}

void TestRichTextBox::reportGivesItsLines()
{
    ProgramState state;
    takeTest(state);
    RichTextBox box;
    writeResultReport(state, box);

    const QString report = reportText(state);
    QCOMPARE(plainTextCrlf(box), report);
    // Compared as lists so a failure shows the first line that differs.
    QCOMPARE(box.toPlainText().split(u'\n'), report.split(u"\r\n"_s));
    QVERIFY(box.toPlainText().startsWith(u"Your Personality Type is "_s));
    // The report ends with an empty line, so its plain text ends with two line ends.
    QVERIFY(box.toPlainText().endsWith(u"\n\n"_s));
    // Each CRLF of the report became exactly one block boundary.
    QCOMPARE(box.toPlainText().count(u'\n'), report.count(u"\r\n"_s));
}

void TestRichTextBox::insertAllMatchesRunByRun_data()
{
    QTest::addColumn<bool>("longText");
    QTest::newRow("report, longer than the box") << true;
    QTest::newRow("one line") << false;
}

// The whole text in one change ends exactly where the runs one by one end: the same
// document, caret and view, the scroll bar only when needed, and one change to lay out.
void TestRichTextBox::insertAllMatchesRunByRun()
{
    QFETCH(bool, longText);
    ProgramState state;
    takeTest(state);
    // Takes the sink interface so the same writing runs directly on byRuns and inside insertAll on
    // atOnce.
    const auto write = [&state, longText](RichTextSink &box) {
        if (longText) {
            writeResultReport(state, box);
        } else {
            box.setInsertionStyle(true, HeadingCyan);
            box.insertText(u"Heading\r\n"_s);
        }
    };
    RichTextBox byRuns;
    RichTextBox atOnce;
    // Both boxes are shown at the same size and exposed, so their layouts, scroll bars and
    // viewport widths can be compared.
    for (RichTextBox *box : {&byRuns, &atOnce}) {
        box->resize(300, 200);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }

    int changes = 0;
    // Connected before either box is written to, and only to atOnce, so it counts every change
    // insertAll makes.
    connect(atOnce.document(), &QTextDocument::contentsChange, this, [&changes] { ++changes; });
    write(byRuns);
    atOnce.insertAll(write);

    // Exactly one contentsChange, so the text is laid out once, however many runs were written.
    QCOMPARE(changes, 1);
    QCOMPARE(atOnce.toRtf(), byRuns.toRtf());
    QCOMPARE(atOnce.textCursor().position(), byRuns.textCursor().position());
    // insertAll leaves the policy as-needed rather than forcing the scroll bar on or off.
    QCOMPARE(atOnce.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The report overflows a 300 by 200 box while one heading line fits, so the bar shows only for
    // the long text.
    QCOMPARE(atOnce.verticalScrollBar()->isVisible(), longText);
    QCOMPARE(byRuns.verticalScrollBar()->isVisible(), longText);
    QCOMPARE(atOnce.verticalScrollBar()->maximum(), byRuns.verticalScrollBar()->maximum());
    QCOMPARE(atOnce.verticalScrollBar()->value(), byRuns.verticalScrollBar()->value());
    // Equal widths show the scroll bar took the same room in both boxes.
    QCOMPARE(atOnce.viewport()->width(), byRuns.viewport()->width());

    // A single undo empties the document, so the whole insertion was one undo step.
    atOnce.undo();
    QVERIFY(atOnce.document()->isEmpty());
}

void TestRichTextBox::selectionStartAndLength()
{
    ProgramState state;
    takeTest(state);
    RichTextBox box;
    box.resize(300, 200);
    box.show();
    writeResultReport(state, box);
    QScrollBar *scrollBar = box.verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);
    // Writing leaves the caret at the end and the view follows it, past the middle of the range.
    QVERIFY(scrollBar->value() > scrollBar->maximum() / 2); // the view follows the caret

    // Moving the start to 0 also clears any selection and scrolls the view back to the top.
    box.setSelectionStart(0);
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.textCursor().hasSelection());
    QCOMPARE(scrollBar->value(), 0);

    box.setSelectionStart(10);
    box.setSelectionLength(7);
    QCOMPARE(box.textCursor().selectionStart(), 10);
    // Start 10 with length 7 selects characters 10 to 16 of the plain text.
    QCOMPARE(box.textCursor().selectedText(), box.toPlainText().mid(10, 7));

    // A zero length clears the selection and leaves the caret at the start, 10.
    box.setSelectionLength(0);
    QVERIFY(!box.textCursor().hasSelection());
    QCOMPARE(box.textCursor().position(), 10);

    box.setSelectionStart(5);
    // A length past the end stops at the end: from 5, the whole text minus its first 5 characters
    // is selected.
    box.setSelectionLength(1000000);
    QCOMPARE(box.textCursor().selectedText().size(), box.toPlainText().size() - 5);
}

void TestRichTextBox::readOnlyBoxScrollsAndSelects()
{
    ProgramState state;
    takeTest(state);
    RichTextBox box;
    box.resize(300, 200);
    // Read-only is set before the box is shown and written to.
    box.setReadOnly(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    writeResultReport(state, box);
    const QString text = box.toPlainText();
    box.setSelectionStart(0);
    box.setFocus();

    // Typing into a read-only box changes nothing.
    QTest::keyClicks(&box, u"xyz"_s);
    QCOMPARE(box.toPlainText(), text);

    // Shift with Right still extends the selection in a read-only box, here over the first two
    // characters.
    QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(box.textCursor().selectedText(), text.left(2));

    QTest::keyClick(&box, Qt::Key_PageDown);
    QVERIFY(box.verticalScrollBar()->value() > 0);

    box.setSelectionStart(0);
    // 6 pixels right of the caret at position 0 falls inside the report's first word, which the
    // double click then selects.
    const QPoint onFirstWord = box.cursorRect(box.textCursor()).center() + QPoint(6, 0);
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, onFirstWord);
    QCOMPARE(box.textCursor().selectedText(), u"Your"_s);

    // Once editable again, typing at position 0 goes in before "Your".
    box.setReadOnly(false);
    box.setSelectionStart(0);
    QTest::keyClicks(&box, u"xyz"_s);
    QVERIFY(box.toPlainText().startsWith(u"xyzYour"_s));
}

void TestRichTextBox::pasteTakesPlainTextOnly_data()
{
    QTest::addColumn<QStringList>("offered"); // the formats the source names
    QTest::addColumn<QVariantMap>("held");    // what it holds, by format
    QTest::addColumn<QString>("inserted");

    const QString plain = u"text/plain"_s;
    QTest::newRow("no formats") << QStringList() << QVariantMap() << QString();
    QTest::newRow("no formats, text still held")
        << QStringList() << QVariantMap{{plain, QByteArray("stale")}} << QString();
    // text/plain is offered but empty, so nothing can be inserted and canInsertFromMimeData must
    // say no.
    QTest::newRow("empty text") << QStringList{plain} << QVariantMap{{plain, QByteArray()}}
                                << QString();
    QTest::newRow("HTML only") << QStringList{u"text/html"_s}
                               << QVariantMap{{u"text/html"_s, QByteArray("<b>bold</b>")}}
                               << QString();
    // Plain text wins even when another format is listed before it.
    QTest::newRow("Markdown offered first")
        << QStringList{u"text/markdown"_s, plain}
        << QVariantMap{{u"text/markdown"_s, QByteArray("**bold**")}, {plain, QByteArray("plain")}}
        << u"plain"_s;
    QTest::newRow("plain text") << QStringList{plain}
                                << QVariantMap{{plain, QByteArray("pasted text")}}
                                << u"pasted text"_s;
    QTest::newRow("line ends") << QStringList{plain} << QVariantMap{{plain, QByteArray("A\r\nB")}}
                               << u"A\nB"_s;
}

// What a paste or a drop hands the box: only plain text goes in, in the caret's style, and
// a source without formats is not even read.
void TestRichTextBox::pasteTakesPlainTextOnly()
{
    QFETCH(QStringList, offered);
    QFETCH(QVariantMap, held);
    QFETCH(QString, inserted);

    OfferedData source(offered);
    // setData stores what the source holds; which formats it admits to is governed by offered
    // alone.
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        source.setData(it.key(), it.value().toByteArray());
    PastingBox box;
    box.setInsertionStyle(false, DarkBlue);

    // The box accepts the source exactly when something would go in.
    QCOMPARE(box.canInsertFromMimeData(&source), !inserted.isEmpty());
    box.insertFromMimeData(&source);
    QCOMPARE(box.toPlainText(), inserted);
    // No undo step is left when nothing was inserted.
    QCOMPARE(box.document()->isUndoAvailable(), !inserted.isEmpty());
    for (const Piece &piece : piecesOf(*box.document())) {
        // The block markers piecesOf adds carry no style, so only the inserted fragments are
        // checked against the caret's plain dark blue.
        if (piece.text != u"\n"_s)
            QCOMPARE(std::pair(piece.bold, piece.colour), std::pair(false, QRgb(0x000080)));
    }
    // A source naming no formats must not be read at all, even though it holds "stale" text.
    if (offered.isEmpty())
        QCOMPARE(source.reads(), 0);
}

void TestRichTextBox::pasteFromAnEmptiedClipboard()
{
    ShownBox shown;
    QVERIFY(shown.ok);
    shown.box.insertText(u"kept"_s);
    // The clipboard takes ownership of it in setMimeData and deletes it when new data replaces it.
    auto *emptied = new OfferedData({});
    emptied->setText(u"stale"_s);
    QGuiApplication::clipboard()->setMimeData(emptied);
    // Confirms the clipboard hands back this very object, so its read count reflects what the
    // paste did.
    QCOMPARE(QGuiApplication::clipboard()->mimeData(), emptied);

    shown.pasteByKey();
    QCOMPARE(shown.box.toPlainText(), u"kept"_s);
    // The paste read nothing from the stale source.
    QCOMPARE(emptied->reads(), 0);

    // The box still pastes once the clipboard holds text again.
    QGuiApplication::clipboard()->setText(u" and pasted"_s);
    // By now setText has replaced and deleted emptied, so it is not touched again.
    shown.pasteByKey();
    QCOMPARE(shown.box.toPlainText(), u"kept and pasted"_s);
}

void TestRichTextBox::pasteIsBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept"); // how many characters from its start go in

    const int limit = RichTextBox::MaxPasteLength;
    // 100 repeats of "x\n" are 200 characters, under the limit, so all go in.
    QTest::newRow("short lines") << u"x\n"_s.repeated(100) << 200;
    QTest::newRow("exactly the limit") << QString(limit, u'x') << limit;
    QTest::newRow("one past the limit") << QString(limit + 1, u'x') << limit;
    // 600000 repeats of two characters are 1.2 million, cut to the limit.
    QTest::newRow("1.2 MB of short lines") << u"x\n"_s.repeated(600000) << limit;
    // The emoji's high surrogate would be character number limit, so keeping it would split the
    // pair; the cut falls before it, keeping limit - 1.
    QTest::newRow("no half of a surrogate pair")
        << QString(limit - 1, u'x') + u"\U0001F600 tail"_s << limit - 1;
}

// However much the clipboard holds, a paste inserts a bounded amount quickly and says so
// when it left text out.
void TestRichTextBox::pasteIsBounded()
{
    QFETCH(QString, text);
    QFETCH(int, kept);

    ShownBox shown;
    QVERIFY(shown.ok);
    // Collects the texts of the messages shown while it lives, which answers.texts() compares
    // below.
    MessageBox::ScriptedAnswers answers;
    QGuiApplication::clipboard()->setText(text);

    // Timed from the key press through a forced repaint, so laying out and painting the pasted
    // text count too.
    QElapsedTimer timer;
    timer.start();
    shown.pasteByKey();
    shown.box.viewport()->repaint();
    const qint64 elapsed = timer.elapsed();
    // TimeLimits scales the 2000 ms budget.
    QVERIFY2(elapsed < TimeLimits::scaledMs(2000), qPrintable(u"%1 ms"_s.arg(elapsed)));
    QCOMPARE(shown.box.toPlainText(), text.left(kept));
    // The message comes once the paste is complete.
    QCoreApplication::sendPostedEvents();
    // A message is expected only when characters were left out.
    QCOMPARE(answers.texts(), kept < text.size() ? QStringList{ShortenedMessage} : QStringList{});
}

void TestRichTextBox::shortenedPasteTellsTheUser()
{
    ShownBox shown;
    QVERIFY(shown.ok);
    // Ten characters past the paste limit, so the paste is shortened.
    QGuiApplication::clipboard()->setText(QString(RichTextBox::MaxPasteLength + 10, u'x'));
    qsizetype lengthWhenTold = -1;
    // Records how much text the box holds at the moment the dialog appears, then presses Ok.
    ModalCloser closer([&](QWidget *dialog) {
        lengthWhenTold = shown.box.toPlainText().size();
        ModalCloser::press(QMessageBox::Ok)(dialog);
    });

    shown.pasteByKey();
    QTRY_VERIFY(closer.dialogSeen());
    QCOMPARE(closer.text(), ShortenedMessage);
    QCOMPARE(closer.title(), u"RO Dezizoviz Izuvaded"_s);
    // The shortened text is already in the box when the message shows.
    QCOMPARE(lengthWhenTold, RichTextBox::MaxPasteLength);
    // The dialog must be gone afterwards.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestRichTextBox::documentIsBounded_data()
{
    QTest::addColumn<QString>("pasted"); // each time
    QTest::addColumn<int>("pastes");

    const int limit = RichTextBox::MaxPasteLength;
    // Enough pastes to fill the document and go at least one paste beyond it, so at least one
    // paste meets a document with no room left.
    const int toFill = RichTextBox::MaxDocumentLength / limit + 2;
    // Each line end is a paragraph, the costly case to lay out: twenty such pastes once
    // froze the box for good.
    QTest::newRow("empty lines") << QString(limit, u'\n') << toFill;
    // limit / 2 repeats of two characters make one paste-limit's worth.
    QTest::newRow("short lines") << u"x\n"_s.repeated(limit / 2) << toFill;
    // One word that fills whole lines: the costly case to wrap.
    QTest::newRow("one unbroken line") << QString(limit, u'y') << toFill;
    // limit / 5 repeats of five characters, at most one paste-limit.
    QTest::newRow("words") << u"word "_s.repeated(limit / 5) << toFill;
    // Three short of the paste limit, so the room left near the end is smaller than one paste.
    QTest::newRow("pastes smaller than the room left") << QString(limit - 3, u'\n') << toFill;
}

// Pastes by key until the document is full and beyond: every paste answers within a
// second of processor time, the text typed before stays, what no longer fits is left out
// with the message a long paste shows, and typing at the limit adds nothing until
// something is deleted.
void TestRichTextBox::documentIsBounded()
{
    QFETCH(QString, pasted);
    QFETCH(int, pastes);

    ShownBox shown;
    QVERIFY(shown.ok);
    MessageBox::ScriptedAnswers answers;
    const QString typed = u"typed first"_s;
    // The 11 typed characters must survive every paste.
    QTest::keyClicks(&shown.box, typed);
    QGuiApplication::clipboard()->setText(pasted);

    // characterCount includes the final paragraph separator, so one less is the length of the
    // text.
    const auto length = [&shown] { return shown.box.document()->characterCount() - 1; };
    const int limit = RichTextBox::MaxDocumentLength;
    int expectedNotices = 0;
    for (int paste = 0; paste < pastes; ++paste) {
        // The room before this paste; it sets whether the paste must be cut.
        const int room = limit - length();
        // std::clock measures the process's processor time, not wall time, so a busy machine does
        // not fail the limit.
        const std::clock_t start = std::clock();
        shown.pasteByKey();
        shown.box.viewport()->repaint();
        // Delivers the posted message, so showing it falls inside the measured time.
        QCoreApplication::processEvents();
        const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        QVERIFY2(seconds < 1.0, qPrintable(u"paste %1 took %2 s"_s.arg(paste + 1).arg(seconds)));
        // A notice is due exactly for each paste that did not fit, including pastes into a full
        // document.
        expectedNotices += pasted.size() > room ? 1 : 0;
        // The length grows by the whole paste or stops at the limit: with 5 free and an
        // 8-character paste, it ends at limit.
        QCOMPARE(length(), qMin(limit, limit - room + int(pasted.size())));
    }
    QCOMPARE(length(), limit);
    // One shortening message per paste that did not fit, and no other.
    QCOMPARE(answers.texts(), QStringList(expectedNotices, ShortenedMessage));
    QVERIFY(expectedNotices >= 1);
    QVERIFY(shown.box.toPlainText().startsWith(typed));

    // Typing at the limit adds nothing; after a deletion it adds again.
    QTest::keyClick(&shown.box, Qt::Key_End, Qt::ControlModifier);
    // At the limit neither letters nor a line end go in.
    QTest::keyClicks(&shown.box, u"zz"_s);
    QTest::keyClick(&shown.box, Qt::Key_Return);
    QCOMPARE(length(), limit);
    // Backspace frees one character and the following Z takes its place.
    QTest::keyClick(&shown.box, Qt::Key_Backspace);
    QTest::keyClick(&shown.box, Qt::Key_Z);
    QCOMPARE(length(), limit);
    QVERIFY(shown.box.toPlainText().endsWith(u'z'));
    QVERIFY(shown.box.toPlainText().startsWith(typed));
}

void TestRichTextBox::rtfSource_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");

    QTest::newRow("backslash") << u"a\\b"_s << QByteArray("a\\\\b");
    QTest::newRow("braces") << u"{x}"_s << QByteArray("\\{x\\}");
    QTest::newRow("accented letter") << u"caf\u00e9"_s << QByteArray("caf\\u233\\'e9");
    QTest::newRow("letters of the code page's upper range")
        << u"\u201eGr\u00fc\u00dfe\u201c \u2026 \u20ac"_s
        << QByteArray("\\u8222\\'84Gr\\u252\\'fc\\u223\\'dfe\\u8220\\'93 \\u8230\\'85 "
                      "\\u8364\\'80");
    QTest::newRow("no-break space") << u"Aile\u00a0:"_s << QByteArray("Aile\\u160\\'a0:");
    QTest::newRow("above 32767 goes negative") << u"\uac00"_s << QByteArray("\\u-21504\\'3f");
    QTest::newRow("beyond the basic plane as a surrogate pair")
        << u"\U0001F600"_s << QByteArray("\\u-10179\\'3f\\u-8704\\'3f");
    // A control word ends with a blank delimiter, so the tab is written as "\tab " before b.
    QTest::newRow("tab") << u"a\tb"_s << QByteArray("a\\tab b");
    QTest::newRow("vertical tab") << u"a\vb"_s << QByteArray("a\\line b");
    QTest::newRow("line separator") << u"a\u2028b"_s << QByteArray("a\\line b");
    QTest::newRow("form feed") << u"a\fb"_s << QByteArray("a\\page b");
    // Consecutive blanks are written as they are, not collapsed.
    QTest::newRow("double blank kept") << u"well.  The"_s << QByteArray("well.  The");
    // One \par with CRLF per line end, and the style is written again before B after the empty
    // paragraph.
    QTest::newRow("line ends") << u"A\r\n\r\nB\r\n"_s
                               << QByteArray("A\\par\r\n\\par\r\n\\b0\\cf2 B\\par\r\n}");
}

void TestRichTextBox::rtfSource()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);

    RichTextBox box;
    QFont font = box.font();
    font.setFamily(u"Verdana"_s);
    // \fs counts half-points: 9.75 doubled is 19.5, written as 20.
    font.setPointSizeF(9.75);
    box.setFont(font);
    box.setInsertionStyle(true, HeadingCyan);
    box.insertText(u"H"_s);
    box.setInsertionStyle(false, DarkBlue);
    box.insertText(text);
    const QByteArray written = box.toRtf();

    // The header names code page 1252, font 0 as default, and one fallback byte per Unicode
    // escape.
    QVERIFY2(written.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"), written.constData());
    QVERIFY(written.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}}"));
    // Colour 0 is the empty default; cyan and dark blue follow as cf1 and cf2, in the order the
    // text uses them.
    QVERIFY(written.contains("{\\colortbl ;\\red0\\green128\\blue128;\\red0\\green0\\blue128;}"));
    QVERIFY(written.contains("\\fs20"));
    // The bold cyan H, then the switch to plain dark blue for the text.
    QVERIFY(written.contains("\\b\\cf1 H\\b0\\cf2 "));
    QVERIFY2(written.contains(rtf), written.constData());
    // One paragraph mark per CRLF in the text.
    QCOMPARE(written.count("\\par\r\n"), text.count(u"\r\n"_s));
    // Every byte is ASCII: all other characters go out as escapes.
    for (const char byte : written)
        QVERIFY(static_cast<unsigned char>(byte) < 0x80);
}

// The file is read back by unrtf, a reader independent of this program, and its HTML
// output is compared line by line and run by run with the box.
void TestRichTextBox::rtfReadBackByUnrtf()
{
    ProgramState state;
    takeTest(state);
    RichTextBox box;
    box.setInsertionStyle(true, DarkBlue);
    box.insertText(SpecialText + u"\r\n"_s);
    box.setInsertionStyle(false, HeadingCyan);
    box.insertText(u"plain cyan\r\n"_s);
    writeResultReport(state, box);

    const QByteArray html = unrtfHtmlOf(box);
    QVERIFY2(!html.isEmpty(), "the file was not saved or unrtf could not read it");
    // The box's font family reaches unrtf's HTML as a face attribute.
    QVERIFY(html.contains(QByteArray("face=\"" + box.font().family().toUtf8() + "\"")));
    QTextDocument readBack;
    readBack.setHtml(QString::fromUtf8(html));

    // Compared after simplifying each line, since the HTML reading collapses blanks itself.
    QCOMPARE(simplifiedLines(readBack.toPlainText()), simplifiedLines(box.toPlainText()));
    QVERIFY(readBack.toPlainText().contains(SpecialText));
    const QStringList runs = styledRuns(piecesOf(readBack));
    QCOMPARE(runs, styledRuns(piecesOf(*box.document())));
    // The special characters come back whole and in their bold dark blue run.
    QVERIFY(runs.contains(u"bold #000080 "_s + SpecialText));
    QVERIFY(runs.contains(u"plain #008080 plain cyan"_s));
    // A heading of the report keeps its bold cyan.
    QVERIFY(runs.contains(u"bold #008080 Questions-Answers"_s));
}

// Words stay whole and apart however they are escaped.
void TestRichTextBox::rtfReadBackKeepsWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines"); // the lines unrtf reads back, empty ones left out

    QTest::newRow("accented letter inside a word")
        << u"na\u00efvety and caf\u00e9s"_s << QStringList{u"na\u00efvety and caf\u00e9s"_s};
    QTest::newRow("accented letters in a row")
        << u"\u00e9\u00e9\u00e9tude"_s << QStringList{u"\u00e9\u00e9\u00e9tude"_s};
    QTest::newRow("beyond the basic plane inside a word")
        << u"smile\U0001F600face"_s << QStringList{u"smile\U0001F600face"_s};
    // The vertical tab is written as \line, which unrtf reads as a line break.
    QTest::newRow("vertical tab breaks the line")
        << u"one\vtwo"_s << QStringList{u"one"_s, u"two"_s};
    QTest::newRow("form feed breaks the page") << u"one\ftwo"_s << QStringList{u"one"_s, u"two"_s};
}

void TestRichTextBox::rtfReadBackKeepsWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    RichTextBox box;
    box.insertText(text);
    const QByteArray html = unrtfHtmlOf(box);
    QVERIFY2(!html.isEmpty(), "the file was not saved or unrtf could not read it");
    QTextDocument readBack;
    readBack.setHtml(QString::fromUtf8(html));
    QStringList readLines = simplifiedLines(readBack.toPlainText());
    // Empty lines from the HTML reading are dropped; only the text lines are compared.
    readLines.removeAll(QString());
    QCOMPARE(readLines, lines);
}

void TestRichTextBox::rtfCodePageKeepsLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codePage"); // the header's \\ansicpg
    QTest::addColumn<QByteArray>("charset");  // the font's \\fcharset
    QTest::addColumn<QString>("family");      // the font named, empty for the box's own
    // What a reader without Unicode reads from the code page's bytes.
    QTest::addColumn<QString>("withoutUnicode");

    QTest::newRow("German stays in the Western code page")
        << u"Gr\u00fc\u00dfe, \u201eMa\u00df\u201c"_s << QByteArray("1252") << QByteArray("0")
        << QString() << u"Gr\u00fc\u00dfe, \u201eMa\u00df\u201c"_s;
    QTest::newRow("Polish")
        << u"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144, \u201eTak\u201d"_s
        << QByteArray("1250") << QByteArray("238") << QString()
        << u"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144, \u201eTak\u201d"_s;
    QTest::newRow("Russian") << u"\u0421\u044a\u0435\u0448\u044c \u0435\u0449\u0451 "
                                u"\u00ab\u041d\u0435\u0442\u00bb \u2014 \u0434\u0430"_s
                             << QByteArray("1251") << QByteArray("204") << QString()
                             << u"\u0421\u044a\u0435\u0448\u044c \u0435\u0449\u0451 "
                                u"\u00ab\u041d\u0435\u0442\u00bb \u2014 \u0434\u0430"_s;
    // CJK rows expect a named font of their script rather than the box's own.
    QTest::newRow("Japanese") << u"\u3069\u3061\u3089\u3068\u3082\u8a00\u3048\u306a\u3044\u3002"
                                 u"\u300c\u306f\u3044\u300d 54 \u554f"_s
                              << QByteArray("932") << QByteArray("128") << u"Noto Sans CJK JP"_s
                              << u"?????????????? 54 ?"_s;
    // Katakana alone say Japanese as well as kana among Han characters do.
    QTest::newRow("Japanese in katakana alone")
        << u"\u30ab\u30bf\u30ab\u30ca \u30c6\u30b9\u30c8"_s << QByteArray("932")
        << QByteArray("128") << u"Noto Sans CJK JP"_s << u"???? ???"_s;
    QTest::newRow("Simplified Chinese")
        << u"\u8bf4\u4e0d\u51c6\uff0c\u60a8\u7684\u7c7b\u578b\u3002\u201c\u662f\u201d 54 \u9898"_s
        << QByteArray("936") << QByteArray("134") << u"Noto Sans CJK SC"_s
        << u"???????????? 54 ?"_s;
    QTest::newRow("Arabic") << u"\u0646\u0639\u0645\u060c \u0631\u0628\u0645\u0627\u061f "
                               u"\u00ab\u0644\u0627\u00bb 54"_s
                            << QByteArray("1256") << QByteArray("178") << QString()
                            << u"\u0646\u0639\u0645\u060c \u0631\u0628\u0645\u0627\u061f "
                               u"\u00ab\u0644\u0627\u00bb 54"_s;
}

// Letters outside the Western code page are written in the code page that holds them,
// with a font of their script, so that unrtf reads them back through their Unicode
// escapes, and, as a reader without Unicode does, through the code page's bytes alone.
void TestRichTextBox::rtfCodePageKeepsLetters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, charset);
    QFETCH(QString, family);
    QFETCH(QString, withoutUnicode);

    RichTextBox box;
    box.insertText(text + u"\r\nsecond line"_s);
    const QByteArray written = box.toRtf();
    QVERIFY2(written.startsWith(QByteArray("{\\rtf1\\ansi\\ansicpg" + codePage + "\\deff0")),
             written.left(80).constData());
    // An empty family in the row means the box's own font is named.
    const QString named = family.isEmpty() ? box.font().family() : family;
    const QByteArray fontTable =
        "{\\fonttbl{\\f0\\fnil\\fcharset" + charset + ' ' + named.toLatin1() + ";}}";
    QVERIFY2(written.contains(fontTable), written.left(200).constData());

    static const QRegularExpression unicodeEscape(u"\\\\u-?\\d+"_s);
    // Latin-1 maps each byte to one character and back, so every byte but the removed escapes
    // passes through unchanged.
    const QByteArray unicodeLeftOut = QString::fromLatin1(written).remove(unicodeEscape).toLatin1();
    // At least one escape was removed, so the second reading differs from the first.
    QVERIFY(unicodeLeftOut.size() < written.size());
    QTemporaryDir dir;
    // The full file must read back as the text, and the file without escapes as a reader without
    // Unicode sees it.
    const QList<std::pair<QByteArray, QString>> readings{{written, text},
                                                         {unicodeLeftOut, withoutUnicode}};
    for (const auto &[rtf, expected] : readings) {
        // The same name is written over in each round.
        const QString fileName = dir.filePath(u"letters.rtf"_s);
        QVERIFY(writeFile(fileName, rtf));
        const QByteArray html = run(u"unrtf"_s, {u"--html"_s, fileName});
        QVERIFY2(!html.isEmpty(), "unrtf could not read the file");
        QTextDocument readBack;
        readBack.setHtml(QString::fromUtf8(html));
        QStringList lines = simplifiedLines(readBack.toPlainText());
        lines.removeAll(QString());
        // The row's line, then the second line written after the CRLF.
        QCOMPARE(lines, QStringList({expected, u"second line"_s}));
    }
}

void TestRichTextBox::failedSaveKeepsExistingFile_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("file grows beyond the size limit") << u"limit"_s;
    QTest::newRow("name is a folder") << u"folder"_s;
    QTest::newRow("folder is missing") << u"missing"_s;
}

void TestRichTextBox::failedSaveKeepsExistingFile()
{
    QFETCH(QString, situation);

    ProgramState state;
    takeTest(state);
    RichTextBox box;
    writeResultReport(state, box);
    QTemporaryDir dir;
    const QString existing = dir.filePath(u"result.rtf"_s);
    // 27 bytes, so the limit below is 54 bytes, less than the RTF header and font table alone.
    const QByteArray oldContents = "{\\rtf1 an earlier result}\r\n";
    QVERIFY(writeFile(existing, oldContents));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));

    QString error;
    bool saved = true;
    if (situation == u"limit") {
        // The limit lives only in this block and is lifted once the save has returned.
        const FileSizeLimit limit(oldContents.size() * 2);
        QVERIFY(limit.active());
        saved = saveRtfFile(*box.document(), box.font(), existing, &error);
    } else if (situation == u"folder") {
        // The target name is an existing folder.
        saved = saveRtfFile(*box.document(), box.font(), dir.filePath(u"folder"_s), &error);
    } else {
        // The target's parent folder does not exist.
        saved =
            saveRtfFile(*box.document(), box.font(), dir.filePath(u"gone/result.rtf"_s), &error);
    }

    QVERIFY(!saved);
    QVERIFY2(!error.isEmpty(), "a failed save gives its reason");
    // The earlier file keeps its old contents after a failed save.
    QCOMPARE(fileContents(existing), oldContents);
    QVERIFY(QFileInfo(dir.filePath(u"folder"_s)).isDir());
    // Hidden entries are listed too, so any file a failed save left behind in the folder would
    // show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({u"folder"_s, u"result.rtf"_s}));
}

void TestRichTextBox::saveReplacesExistingFile()
{
    RichTextBox box;
    box.insertText(u"new result"_s);
    QTemporaryDir dir;
    const QString existing = dir.filePath(u"result.rtf"_s);
    // The old file is 100000 bytes, far longer than the new RTF, so the save must leave no bytes
    // of it behind.
    QVERIFY(writeFile(existing, QByteArray(100000, 'x')));

    QString error;
    QVERIFY2(saveRtfFile(*box.document(), box.font(), existing, &error), qPrintable(error));
    // The file holds exactly the box's RTF, nothing more.
    QCOMPARE(fileContents(existing), box.toRtf());
}

// Creates the application and runs every private slot in the order declared.
QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
