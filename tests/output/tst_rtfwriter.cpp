// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/rtfwriter.h"
#include "rtfreaders.h"

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

Q_DECLARE_METATYPE(RtfReader)

namespace {

struct TextCase
{
    const char *name;
    const char16_t *written; // one paragraph of the document
    const char16_t *read;    // what a reader must find in that paragraph
};

// Texts a user can paste or type, and what of them the saved file carries.
constexpr TextCase Cases[] = {
    {"unpaired high surrogate before a letter", u"a\xd800z", u"a\xfffdz"},
    {"unpaired low surrogate", u"a\xdc00z", u"a\xfffdz"},
    {"high surrogate ending the paragraph", u"end\xd83d", u"end\xfffd"},
    {"high surrogate before a whole pair", u"\xd83d\xd83d\xde0ax", u"\xfffd\xd83d\xde0ax"},
    {"low surrogate after a whole pair", u"x\xd83d\xde0a\xde0ay", u"x\xd83d\xde0a\xfffdy"},
    {"whole pair", u"smile \xd83d\xde0a!", u"smile \xd83d\xde0a!"},
    {"DEL between letters",
     u"a\x7f"
     u"b",
     u"ab"},
    {"DEL ending the paragraph", u"del\x7f", u"del"},
    {"C0 control characters",
     u"c\x01\x1b\x1f"
     u"d",
     u"cd"},
    {"C1 control characters",
     u"e\x80\x85\x9f"
     u"f",
     u"ef"},
    {"letters of other scripts", u"caf\xe9 \x3a9\x3bc \x4e2d\x6587 \x5d0",
     u"caf\xe9 \x3a9\x3bc \x4e2d\x6587 \x5d0"},
    {"replacement character itself", u"r\xfffds", u"r\xfffds"},
    {"RTF's own characters", u"{\\par}", u"{\\par}"},
};

QString documentText()
{
    QStringList paragraphs;
    for (const TextCase &textCase : Cases)
        paragraphs.append(QString::fromUtf16(textCase.written));
    return paragraphs.join(u'\n');
}

QByteArray rtfOfCases()
{
    QTextDocument document;
    QTextCursor(&document).insertText(documentText());
    return writeRtf(document, QFont(QStringLiteral("DejaVu Sans"), 9));
}

// A unit shown as U+XXXX where it is not printable, so that failures show what differs.
QString visible(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.isPrint() && !c.isSurrogate() && c != QChar::ReplacementCharacter)
            shown += c;
        else
            shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

} // namespace

class TestRtfWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Everything outside printable ASCII goes through an escape: no raw byte a reader of
    // another code page, or none, could take differently.
    void writesPrintableAsciiOnly()
    {
        const QByteArray rtf = rtfOfCases();
        for (qsizetype index = 0; index < rtf.size(); ++index) {
            const auto byte = static_cast<uchar>(rtf[index]);
            QVERIFY2((byte >= 0x20 && byte < 0x7f) || byte == '\r' || byte == '\n',
                     qPrintable(QStringLiteral("byte 0x%1 at %2").arg(byte, 2, 16).arg(index)));
        }
        // Half a surrogate pair is never written as one.
        QVERIFY(!rtf.contains("\\u-10240"));
        QVERIFY(!rtf.contains("\\u-9216"));
    }

    void paragraphDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("documentDirection");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QList<bool>>("rightToLeft");
        const QString arabic =
            QString::fromUtf16(u"\u0646\u0645\u0637 \u0627\u0644\u0645\u0631\u0627\u0642\u0628");
        QTest::newRow("English") << Qt::LayoutDirectionAuto
                                 << QStringList{QStringLiteral("Your Wing is"),
                                                QStringLiteral("54")}
                                 << QList<bool>{false, false};
        QTest::newRow("Arabic paragraph among English")
            << Qt::LayoutDirectionAuto
            << QStringList{QStringLiteral("Personality"), arabic, QStringLiteral("Wing")}
            << QList<bool>{false, true, false};
        // A paragraph of a right-to-left document reads right to left whatever it starts with.
        QTest::newRow("document laid out right to left")
            << Qt::RightToLeft
            << QStringList{QStringLiteral("https://www.example.org/ ") + arabic,
                           arabic + QStringLiteral(" 54"), QStringLiteral("54")}
            << QList<bool>{true, true, true};
    }
    // LibreOffice shows each paragraph in the direction it has in the document, and in a
    // bold right-to-left paragraph both the Arabic letters and the Latin ones bold; a
    // document that reads left to right alone has no marks of direction at all.
    void paragraphDirection()
    {
        QFETCH(Qt::LayoutDirection, documentDirection);
        QFETCH(QStringList, paragraphs);
        QFETCH(QList<bool>, rightToLeft);
        if (!rtfReaderInstalled(RtfReader::LibreOffice))
            QSKIP("LibreOffice is missing; scripts/install-deps.sh test installs it");

        QTextDocument document;
        QTextOption option = document.defaultTextOption();
        option.setTextDirection(documentDirection);
        document.setDefaultTextOption(option);
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(paragraphs.join(u'\n'), bold);
        const QByteArray rtf = writeRtf(document, QFont(QStringLiteral("DejaVu Sans"), 9));
        if (!rightToLeft.contains(true))
            QVERIFY2(!rtf.contains("\\rtl") && !rtf.contains("\\ltr"), rtf.constData());

        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("direction.rtf"));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(rtf), rtf.size());
        file.close();
        const std::optional<QString> html = readRtfBackAsHtml(fileName);
        QVERIFY2(html, "LibreOffice could not read the file");
        QTextDocument read;
        read.setHtml(*html);
        QStringList readParagraphs;
        QList<bool> readRightToLeft;
        for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text().simplified();
            if (text.isEmpty())
                continue;
            readParagraphs << text;
            readRightToLeft << (block.blockFormat().layoutDirection() == Qt::RightToLeft);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (!it.fragment().text().trimmed().isEmpty())
                    QVERIFY2(it.fragment().charFormat().fontWeight() >= QFont::Bold,
                             qPrintable(visible(it.fragment().text())));
            }
        }
        QCOMPARE(readParagraphs, paragraphs);
        QCOMPARE(readRightToLeft, rightToLeft);
    }

    void readBack_data()
    {
        QTest::addColumn<RtfReader>("reader");
        QTest::newRow("unrtf") << RtfReader::Unrtf;
        QTest::newRow("LibreOffice") << RtfReader::LibreOffice;
    }
    // The saved file, read by programs that share no code with this one, gives each
    // paragraph back as the user sees it, and no paragraph takes anything of the next.
    void readBack()
    {
        QFETCH(RtfReader, reader);
        if (!rtfReaderInstalled(reader))
            QSKIP(qPrintable(
                rtfReaderProgram(reader) +
                QStringLiteral(" is missing; scripts/install-deps.sh test installs it")));
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("cases.rtf"));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray rtf = rtfOfCases();
        QCOMPARE(file.write(rtf), rtf.size());
        file.close();

        const std::optional<QString> read = readRtfBack(reader, fileName);
        QVERIFY2(read, "the reader could not read the file");
        QStringList lines = read->split(u'\n');
        lines.removeAll(QString());
        QCOMPARE(lines.size(), qsizetype(std::size(Cases)));
        for (qsizetype index = 0; index < lines.size(); ++index) {
            const TextCase &textCase = Cases[index];
            QVERIFY2(lines[index] == QString::fromUtf16(textCase.read),
                     qPrintable(QStringLiteral("%1: read %2, expected %3")
                                    .arg(QLatin1String(textCase.name), visible(lines[index]),
                                         visible(QString::fromUtf16(textCase.read)))));
        }
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
