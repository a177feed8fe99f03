// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/translations.h"
#include "engine/programstate.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "windows/resultdocumentwindow.h"

#include "programtest.h"
#include "rtfreaders.h"
#include "scoredresult.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Text as two readers can agree on it: letters in their plain forms (pdftotext gives
// Arabic letters in their joined forms, and some CJK ideographs as the radicals that share
// their glyph), without marks of direction and without blanks (lines break differently).
QString comparable(const QString &text)
{
    static const QRegularExpression marksAndBlanks(u"[\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\s]"_s,
                                                   QRegularExpression::UseUnicodePropertiesOption);
    QString plain = text.normalized(QString::NormalizationForm_KC).remove(marksAndBlanks);
    // A bracket or quotation mark in right-to-left text is drawn as its mirror image,
    // which pdftotext gives: either of the pair stands for both.
    for (QChar &c : plain) {
        if (c.hasMirrored())
            c = std::min(c, c.mirroredChar());
    }
    return plain;
}

// Arabic's vowel and other marks above and below the letters.
const QRegularExpression ArabicMarks(u"[\\x{064b}-\\x{065f}\\x{0670}]"_s);

// pdftotext gives every letter of the text, each line in logical order. Where a line of
// Arabic has a mark placed above or below a letter by the font, pdftotext cuts the line
// there and may give its two pieces in either order; and a glyph of two stacked marks reads
// as one of them. Each line it gives, without the marks, is then a piece of the text, and
// the pieces together are as long as the text.
bool readsAsTextPieces(const QStringList &lines, const QString &text, QString *fault)
{
    const QString plain = comparable(text).remove(ArabicMarks);
    qsizetype length = 0;
    for (const QString &line : lines) {
        const QString piece = comparable(line).remove(ArabicMarks);
        if (!plain.contains(piece)) {
            *fault = u"not a piece of the text: "_s + line;
            return false;
        }
        length += piece.size();
    }
    if (length != plain.size()) {
        *fault = u"%1 letters read, %2 written"_s.arg(length).arg(plain.size());
        return false;
    }
    return true;
}

// One run of a document as a reader shows it: its letters, bold or not, and its colour;
// runs of the same style next to each other are one. Punctuation is left out: LibreOffice
// writes a colon in Arabic text as Western script, whose colour its HTML leaves out.
struct Run
{
    QString text;
    bool bold = false;
    QRgb colour = 0;
    bool operator==(const Run &other) const = default;
};

QList<Run> runsOf(const QTextDocument &document)
{
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString text = comparable(fragment.text());
            text.removeIf([](QChar c) { return c.isPunct(); });
            if (text.isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const Run run{text, format.fontWeight() >= QFont::Bold,
                          format.foreground().color().rgb()};
            if (!runs.isEmpty() && runs.last().bold == run.bold && runs.last().colour == run.colour)
                runs.last().text += run.text;
            else
                runs << run;
        }
    }
    return runs;
}

QStringList paragraphsOf(const QTextDocument &document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = comparable(block.text());
        if (!text.isEmpty())
            paragraphs << text;
    }
    return paragraphs;
}

} // namespace

// The result document saved as PDF and as OpenDocument text in languages of both directions
// and of three scripts, read back by programs independent of this one.
class TestSavedFormats : public ProgramTest
{
    Q_OBJECT
private Q_SLOTS:
    void readBack_data();
    void readBack();

private:
    QPushButton *button(QWidget *window, const QString &name)
    {
        auto *found = window->findChild<QPushButton *>(name);
        if (!found)
            qFatal("no %s", qPrintable(name));
        return found;
    }
};

void TestSavedFormats::readBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("extension");
    for (const QString &extension : {u"pdf"_s, u"odt"_s}) {
        for (const QString &language : {u"en"_s, u"de"_s, u"ja"_s, u"ar"_s})
            QTest::addRow("%s, %s", qPrintable(extension), qPrintable(language))
                << language << extension;
    }
}

// PDF: pdftotext gives back the whole text, Arabic in logical order and Japanese whole,
// page by page as the printout has it, from fonts that are embedded. ODT: LibreOffice
// reads the same paragraphs, with the same bold runs and colours, each paragraph right to
// left in Arabic.
void TestSavedFormats::readBack()
{
    QFETCH(QString, language);
    QFETCH(QString, extension);
    QCOMPARE(installTranslations(QLocale(language)), language == u"en" ? QString() : language);
    ProgramState state;
    takeTest(state, {2, 0, 3, 6, 1, 0, 5, 2, 1}, 21);
    ResultDocumentWindow window(state, state.catalogue.typeDescription(state.result.DominantType));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QTextDocument *shown = window.findChild<RichTextBox *>(u"RTB"_s)->document();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Chosen as the dialog's file type, the name typed without extension.
    const QString path = folder.filePath(u"Ergebnis."_s + extension);
    {
        const ScopedSaveFileChooser chooser(
            [&](QWidget *) { return ResultFileChoice(path, extension); });
        QTest::mouseClick(button(&window, u"cmdSave"_s), Qt::LeftButton);
    }
    QVERIFY(QFileInfo::exists(path));

    if (extension == u"pdf") {
        const std::optional<QList<PdfFont>> fonts = pdfFonts(path);
        QVERIFY2(fonts && !fonts->isEmpty(), "pdffonts could not read the file");
        QStringList names;
        for (const PdfFont &font : *fonts) {
            QVERIFY2(font.embedded, qPrintable(u"not embedded: "_s + font.name));
            names << font.name;
        }
        if (language == u"ja")
            QVERIFY2(!names.filter(u"CJK"_s).isEmpty(), qPrintable(names.join(u", ")));
        const std::optional<QStringList> pages = pdfPageTexts(path);
        QVERIFY2(pages, "pdftotext could not read the file");
        if (language == u"ar") {
            QString fault;
            QVERIFY2(
                readsAsTextPieces(pages->join(u'\n').split(u'\n'), shown->toPlainText(), &fault),
                qPrintable(fault));
        } else {
            QCOMPARE(comparable(pages->join(QString())), comparable(shown->toPlainText()));
        }

        // The printout's pages.
        const QString printed = folder.filePath(u"printed.pdf"_s);
        window.setPdfPrintTarget(printed);
        QSignalSpy ended(&window, &ResultDocumentWindow::printEnded);
        QTest::mouseClick(button(&window, u"cmdPrint"_s), Qt::LeftButton);
        QVERIFY(ended.wait(60000));
        const std::optional<QStringList> printedPages = pdfPageTexts(printed);
        QVERIFY(printedPages);
        QCOMPARE(*pages, *printedPages);
        window.close();
        return;
    }

    window.close();
    if (!rtfReaderInstalled(RtfReader::LibreOffice))
        QSKIP("LibreOffice is missing; scripts/install-deps.sh test installs it");
    const std::optional<QString> html = readBackAsHtml(path);
    QVERIFY2(html, "LibreOffice could not read the file");
    QTextDocument office;
    office.setHtml(*html);
    QCOMPARE(paragraphsOf(office), paragraphsOf(*shown));
    const QList<Run> read = runsOf(office);
    const QList<Run> written = runsOf(*shown);
    QCOMPARE(read.size(), written.size());
    for (qsizetype i = 0; i < written.size(); ++i)
        QVERIFY2(read[i] == written[i], qPrintable(u"run %1: %2"_s.arg(i).arg(written[i].text)));
    const bool rightToLeft = language == u"ar";
    for (QTextBlock block = office.begin(); block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty())
            QVERIFY2((block.blockFormat().layoutDirection() == Qt::RightToLeft) == rightToLeft,
                     qPrintable(block.text()));
    }
}

QTEST_MAIN(TestSavedFormats)
#include "tst_savedformats.moc"
