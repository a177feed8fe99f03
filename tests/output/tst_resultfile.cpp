// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "filecontents.h"
#include "output/odtwriter.h"
#include "output/pdfpages.h"
#include "output/printjob.h"
#include "output/resultfile.h"
#include "rtfreaders.h"

#include <QBuffer>
#include <QFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtGui/private/qzipreader_p.h>

#include <memory>

using namespace Qt::StringLiterals;

// Registers ResultFileFormat with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before the enum can be a column in formatOfTheName and savedInTheFormat.
Q_DECLARE_METATYPE(ResultFileFormat)

namespace {

// Each paragraph of an ODT's text with whether its style writes it right to left.
QList<std::pair<QString, bool>> odtParagraphs(const QByteArray &odt)
{
    // QZipReader reads from a QIODevice, so the ODT bytes are wrapped in a read-only buffer; only
    // content.xml is read, since it holds both the automatic styles and the paragraphs.
    QBuffer buffer;
    buffer.setData(odt);
    buffer.open(QIODevice::ReadOnly);
    QZipReader package(&buffer);
    const QByteArray content = package.fileData(u"content.xml"_s);
    const QString style = u"urn:oasis:names:tc:opendocument:xmlns:style:1.0"_s;
    const QString text = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"_s;
    QSet<QString> rightToLeft;
    QString currentStyle;
    QList<std::pair<QString, bool>> paragraphs;
    QXmlStreamReader reader(content);
    // One pass over start elements: a style:style records its name, a later paragraph-properties
    // with writing-mode rl-tb marks that name right to left, and each text:p looks its style up.
    // This works only where a style comes before the paragraphs that name it.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.namespaceUri() == style && reader.name() == u"style")
            currentStyle = reader.attributes().value(style, u"name"_s).toString();
        if (reader.namespaceUri() == style && reader.name() == u"paragraph-properties" &&
            reader.attributes().value(style, u"writing-mode"_s) == u"rl-tb")
            rightToLeft.insert(currentStyle);
        if (reader.namespaceUri() == text && reader.name() == u"p") {
            const QString name = reader.attributes().value(text, u"style-name"_s).toString();
            // IncludeChildElements gathers the text of spans inside the paragraph, so a line split
            // into runs still compares as one string. The call also moves past the paragraph's
            // end, so elements nested in it are never visited by the loop.
            paragraphs.append({reader.readElementText(QXmlStreamReader::IncludeChildElements),
                               rightToLeft.contains(name)});
        }
    }
    // A parse error only warns; the paragraphs read so far are returned, and the caller's size
    // comparison then fails.
    if (reader.hasError())
        qWarning("content.xml: %s", qPrintable(reader.errorString()));
    return paragraphs;
}

// Paragraphs of text, each a line; a document laid out right to left when asked.
std::unique_ptr<QTextDocument> document(const QString &text, bool rightToLeft = false)
{
    auto made = std::make_unique<QTextDocument>();
    QTextOption option = made->defaultTextOption();
    // Auto lets each block take its direction from its own text; RightToLeft sets it for every
    // block, including ones that start with Latin letters or are empty.
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    made->setDefaultTextOption(option);
    // Even-numbered lines (0, 2, ...) get this bold navy format and odd ones none. For example,
    // "The Helper\nYes" gives a bold "The Helper" and a plain "Yes", so writers have character
    // formats to carry over.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0, 0, 128));
    QTextCursor cursor(made.get());
    const QStringList lines = text.split(u'\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        // A block is inserted only between lines, so n lines make exactly n paragraphs with no
        // trailing empty one; the ODT test's size comparison depends on this.
        if (line > 0)
            cursor.insertBlock();
        cursor.insertText(lines[line], line % 2 == 0 ? bold : QTextCharFormat());
    }
    return made;
}

} // namespace

class TestResultFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formatOfTheName_data();
    void formatOfTheName();
    void odtMarksRightToLeftParagraphs_data();
    void odtMarksRightToLeftParagraphs();
    void pdfHasThePrintoutsPages();
    void savedInTheFormat_data();
    void savedInTheFormat();
};

void TestResultFile::formatOfTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<ResultFileFormat>("format");
    QTest::newRow("rtf, as the filter") << u"/r/result.rtf"_s << u"rtf"_s << ResultFileFormat::Rtf;
    QTest::newRow("pdf typed, rtf filter")
        << u"/r/result.pdf"_s << u"rtf"_s << ResultFileFormat::Pdf;
    QTest::newRow("capitals") << u"/r/RESULT.ODT"_s << u"rtf"_s << ResultFileFormat::Odt;
    QTest::newRow("rtf typed, odt filter")
        << u"/r/result.rtf"_s << u"odt"_s << ResultFileFormat::Rtf;
    QTest::newRow("other extension: the filter")
        << u"/r/notes.txt"_s << u"pdf"_s << ResultFileFormat::Pdf;
    QTest::newRow("no extension: the filter") << u"/r/notes"_s << u"odt"_s << ResultFileFormat::Odt;
    // Only the part after the last dot decides: "a.pdf.odt" is ODT even though the name also
    // contains pdf.
    QTest::newRow("last extension counts")
        << u"/r/a.pdf.odt"_s << u"rtf"_s << ResultFileFormat::Odt;
    // The dot is in a folder name, not the file name, so the name has no extension and the rtf
    // filter decides.
    QTest::newRow("a folder's dot is no extension")
        << u"/r.pdf/notes"_s << u"rtf"_s << ResultFileFormat::Rtf;
    // With no recognised extension and an empty filter, the format falls back to RTF.
    QTest::newRow("no filter known: RTF") << u"/r/notes.txt"_s << u""_s << ResultFileFormat::Rtf;
}

// The extension typed decides; where it names no format of the result, the filter chosen.
void TestResultFile::formatOfTheName()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(ResultFileFormat, format);
    QCOMPARE(resultFileFormat(name, filter), format);
}

void TestResultFile::odtMarksRightToLeftParagraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("documentRightToLeft");
    QTest::addColumn<QList<bool>>("rightToLeft");
    QTest::newRow("English") << u"Personality Type:\nThe Helper"_s << false
                             << QList<bool>{false, false};
    // Under auto direction only the Arabic line is expected right to left; the address after it
    // stays left to right.
    QTest::newRow("Arabic paragraph among English ones")
        << u"Type:\nنوع الشخصية\nwww.orvane.example"_s << false << QList<bool>{false, true, false};
    QTest::newRow("document right to left: every paragraph, address and empty ones too")
        << u"نوع الشخصية:\n\nwww.orvane.example\nالمساعد"_s << true
        << QList<bool>{true, true, true, true};
}

// Qt's ODF writer writes no direction: each right-to-left paragraph gets it, and no other.
void TestResultFile::odtMarksRightToLeftParagraphs()
{
    QFETCH(QString, text);
    QFETCH(bool, documentRightToLeft);
    QFETCH(QList<bool>, rightToLeft);
    const auto shown = document(text, documentRightToLeft);
    const QByteArray odt = writeOdt(*shown);
    QVERIFY(!odt.isEmpty());
    const QList<std::pair<QString, bool>> paragraphs = odtParagraphs(odt);
    const QStringList lines = text.split(u'\n');
    // Counts are compared first so that the index loop below stays within both lists.
    QCOMPARE(paragraphs.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(paragraphs[i].first, lines[i]);
        QVERIFY2(paragraphs[i].second == rightToLeft[i], qPrintable(lines[i]));
    }
    // The shown document keeps its formats.
    QCOMPARE(shown->begin().blockFormat().hasProperty(QTextFormat::LayoutDirection), false);
}

// The saved PDF is the printout: the same pages with the same text as the print job paints.
void TestResultFile::pdfHasThePrintoutsPages()
{
    QString text;
    for (int line = 1; line <= 250; ++line)
        text += u"Question %1: do you like to help? Yes\n"_s.arg(line);
    const auto shown = document(text.trimmed());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(u"saved.pdf"_s);
    const QString printed = folder.filePath(u"printed.pdf"_s);
    QString reason;
    QVERIFY2(saveResultFile(*shown, QFont(), saved, ResultFileFormat::Pdf, &reason),
             qPrintable(reason));
    // The job is given a clone to own, so the shown document survives for the page-size check at
    // the end.
    PrintJob job(std::unique_ptr<QTextDocument>(shown->clone()));
    job.setPdfTarget(printed);
    QSignalSpy done(&job, &PrintJob::printed);
    job.start();
    QVERIFY(done.wait(60000));

    // pdfPageTexts returns an empty optional when a file cannot be read, so both results are
    // checked before they are dereferenced.
    const std::optional<QStringList> savedPages = pdfPageTexts(saved);
    const std::optional<QStringList> printedPages = pdfPageTexts(printed);
    QVERIFY2(savedPages && printedPages, "pdftotext could not read the files");
    QVERIFY2(savedPages->size() > 2, qPrintable(QString::number(savedPages->size())));
    QCOMPARE(*savedPages, *printedPages);
    // Laying it out on the page left the document as it was shown.
    QCOMPARE(shown->pageSize(), document(u"x"_s)->pageSize());
}

void TestResultFile::savedInTheFormat_data()
{
    QTest::addColumn<ResultFileFormat>("format");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("RTF") << ResultFileFormat::Rtf << QByteArray("{\\rtf1");
    QTest::newRow("PDF") << ResultFileFormat::Pdf << QByteArray("%PDF-");
    // A zip package whose first file, stored, names its type.
    QTest::newRow("ODT") << ResultFileFormat::Odt << QByteArray("PK\x03\x04");
}

// Each format replaces an older file whole, and writes what its readers expect.
void TestResultFile::savedInTheFormat()
{
    QFETCH(ResultFileFormat, format);
    QFETCH(QByteArray, start);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"result"_s);
    // The target is first filled with 100000 'o' bytes, more than any of these small results
    // needs. A leftover "ooooo" afterwards would mean the old file was overwritten only in part
    // instead of replaced.
    QVERIFY(writeFileContents(path, QByteArray(100000, 'o')));
    QString reason;
    QVERIFY2(saveResultFile(*document(u"The Helper\nYes"_s), QFont(), path, format, &reason),
             qPrintable(reason));
    const QByteArray saved = fileContents(path);
    QVERIFY2(saved.startsWith(start), saved.left(20).constData());
    QVERIFY(!saved.contains("ooooo"));
    if (format == ResultFileFormat::Odt)
        QVERIFY(saved.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
}

QTEST_MAIN(TestResultFile)
#include "tst_resultfile.moc"
