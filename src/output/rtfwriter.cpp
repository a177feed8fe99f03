// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/rtfwriter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <iconv.h>

#include <algorithm>
#include <iterator>

namespace {

bool hasColour(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::ForegroundBrush);
}

QRgb colourOf(const QTextCharFormat &format)
{
    return format.foreground().color().rgb() & RGB_MASK;
}

bool isBold(const QTextCharFormat &format)
{
    return format.fontWeight() > QFont::Medium;
}

template <typename Visit> void forEachFragment(const QTextDocument &document, Visit visit)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid())
                visit(it.fragment());
        }
    }
}

// Colours in the order the text first uses them; entry 0 of the table is "auto".
QList<QRgb> coloursUsed(const QTextDocument &document)
{
    QList<QRgb> colours;
    forEachFragment(document, [&colours](const QTextFragment &fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (hasColour(format) && !colours.contains(colourOf(format)))
            colours.append(colourOf(format));
    });
    return colours;
}

// A Windows code page of the RTF header: a reader that skips the Unicode escapes reads
// each character as its bytes in this code page, in the font of the matching character set.
struct CodePage
{
    int number;
    int charset;
    const char *iconvName;
    // The font to name for the text, when the form's font lacks the script's letters.
    const char *family;
};

// In order of preference: the first of those that hold the most of a text is chosen.
constexpr CodePage CodePages[] = {
    {1252, 0, "CP1252", nullptr},
    {1250, 238, "CP1250", nullptr},
    {1251, 204, "CP1251", nullptr},
    {1253, 161, "CP1253", nullptr},
    {1254, 162, "CP1254", nullptr},
    {1257, 186, "CP1257", nullptr},
    {1255, 177, "CP1255", nullptr},
    {1256, 178, "CP1256", nullptr},
    {932, 128, "CP932", "Noto Sans CJK JP"},
    {936, 134, "CP936", "Noto Sans CJK SC"},
};
constexpr int Japanese = 8;
constexpr int Chinese = 9;

// Turns one UTF-16 unit into its bytes in a code page; empty when the code page has no
// such character (a lone surrogate among them).
class CodePageEncoder
{
public:
    explicit CodePageEncoder(const CodePage &codePage)
        : m_handle(iconv_open(codePage.iconvName, "UTF-16LE"))
    {
    }
    ~CodePageEncoder()
    {
        if (m_handle != iconv_t(-1))
            iconv_close(m_handle);
    }
    CodePageEncoder(const CodePageEncoder &) = delete;
    CodePageEncoder &operator=(const CodePageEncoder &) = delete;

    QByteArray encode(char16_t unit)
    {
        if (m_handle == iconv_t(-1))
            return QByteArray();
        char input[2] = {static_cast<char>(unit & 0xff), static_cast<char>(unit >> 8)};
        char output[8];
        char *in = input;
        char *out = output;
        std::size_t inLeft = sizeof input;
        std::size_t outLeft = sizeof output;
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        if (iconv(m_handle, &in, &inLeft, &out, &outLeft) == std::size_t(-1) || inLeft != 0)
            return QByteArray();
        return QByteArray(output, out - output);
    }

private:
    iconv_t m_handle;
};

// The code page that holds the most of the document's characters; for the Han characters
// that Japanese and Chinese share, kana decide for Japanese.
const CodePage &codePageFor(const QTextDocument &document)
{
    QList<char16_t> characters;
    bool kana = false;
    forEachFragment(document, [&](const QTextFragment &fragment) {
        for (const QChar ch : fragment.text()) {
            if (ch.unicode() >= 0x80)
                characters.append(ch.unicode());
            kana = kana || (ch.unicode() >= 0x3040 && ch.unicode() <= 0x30ff);
        }
    });
    if (characters.isEmpty())
        return CodePages[0];
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    QList<int> order;
    for (int index = 0; index < int(std::size(CodePages)); ++index)
        order << index;
    if (!kana)
        order.swapItemsAt(Japanese, Chinese);
    int best = 0;
    qsizetype fewestMissing = characters.size() + 1;
    for (const int index : std::as_const(order)) {
        CodePageEncoder encoder(CodePages[index]);
        qsizetype missing = 0;
        for (const char16_t unit : std::as_const(characters))
            missing += encoder.encode(unit).isEmpty() ? 1 : 0;
        if (missing < fewestMissing) {
            best = index;
            fewestMissing = missing;
        }
        if (missing == 0)
            break;
    }
    return CodePages[best];
}

// Control characters (C0, DEL and C1) have no printable form.
bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit < 0xa0);
}

// One UTF-16 unit as a Unicode escape: a signed 16-bit number, then the one byte a reader
// without Unicode shows instead (\uc1): the same letter in the header's code page, as a
// hex escape so that it cannot run into the following word (some readers drop such a word
// with it). A question mark where the code page has none, and for the two-byte letters of
// Chinese and Japanese: readers (unrtf among them) skip one byte after the escape whatever
// \uc says.
QByteArray unicodeEscape(char16_t unit, CodePageEncoder &codePage)
{
    QByteArray fallback = codePage.encode(unit);
    if (fallback.size() != 1)
        fallback = "?";
    return "\\u" + QByteArray::number(static_cast<qint16>(unit)) + "\\'" +
           QByteArray::number(static_cast<uchar>(fallback.at(0)), 16).rightJustified(2, '0');
}

QByteArray escaped(QStringView text, CodePageEncoder &codePage)
{
    QByteArray out;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index].unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit == QChar::LineSeparator || unit == u'\v') {
            out += "\\line ";
        } else if (unit == u'\f') {
            out += "\\page ";
        } else if (isControl(unit)) {
            // Left out.
        } else if (QChar::isHighSurrogate(unit) && index + 1 < text.size() &&
                   text[index + 1].isLowSurrogate()) {
            // A character beyond the basic plane: its surrogate pair, one escape each.
            out += unicodeEscape(unit, codePage) + unicodeEscape(text[++index].unicode(), codePage);
        } else if (QChar::isSurrogate(unit)) {
            // Half a pair stands for no character: readers would take the unit after
            // it as the other half.
            out += unicodeEscape(QChar::ReplacementCharacter, codePage);
        } else if (unit >= 0x80) {
            out += unicodeEscape(unit, codePage);
        } else {
            out += static_cast<char>(unit);
        }
    }
    return out;
}

int halfPoints(const QFont &font)
{
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return qMax(1, qRound(points * 2));
}

bool readsRightToLeft(const QTextBlock &block)
{
    return block.textDirection() == Qt::RightToLeft;
}

QByteArray header(const QFont &baseFont, const QList<QRgb> &colours, const CodePage &codePage,
                  CodePageEncoder &encoder, bool rightToLeft)
{
    QByteArray out =
        "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(codePage.number) + "\\deff0\\uc1\r\n";
    const QString family =
        codePage.family ? QString::fromLatin1(codePage.family) : baseFont.family();
    out += "{\\fonttbl{\\f0\\fnil\\fcharset" + QByteArray::number(codePage.charset) + ' ' +
           escaped(family, encoder) + ";}}\r\n";
    out += "{\\colortbl ;";
    for (const QRgb colour : colours) {
        out += "\\red" + QByteArray::number(qRed(colour)) + "\\green" +
               QByteArray::number(qGreen(colour)) + "\\blue" + QByteArray::number(qBlue(colour)) +
               ';';
    }
    out += "}\r\n";
    const QByteArray fontAndSize = "\\f0\\fs" + QByteArray::number(halfPoints(baseFont));
    out += "\\pard\\plain" + fontAndSize;
    // Right-to-left runs take the font and size that readers keep for such scripts.
    if (rightToLeft)
        out += "\\rtlch" + fontAndSize + "\\ltrch";
    out += "\r\n";
    return out;
}

// Each run states its bold flag and colour in full, so every run reads back as inserted.
// In a right-to-left paragraph the run is marked right to left, and its bold flag is
// stated for both kinds of script: readers keep them apart (Arabic letters bold, the
// Latin ones of a web address among them not, else).
QByteArray run(const QTextFragment &fragment, const QList<QRgb> &colours, CodePageEncoder &encoder,
               bool rightToLeft)
{
    const QTextCharFormat format = fragment.charFormat();
    const int colourIndex = hasColour(format) ? int(colours.indexOf(colourOf(format))) + 1 : 0;
    const QByteArray bold = isBold(format) ? "\\b" : "\\b0";
    QByteArray out;
    if (rightToLeft)
        out += "\\ltrch";
    out += bold + "\\cf" + QByteArray::number(colourIndex);
    if (rightToLeft)
        out += "\\rtlch" + bold;
    out += ' ';
    out += escaped(fragment.text(), encoder);
    return out;
}

} // namespace

QByteArray writeRtf(const QTextDocument &document, const QFont &baseFont)
{
    const QList<QRgb> colours = coloursUsed(document);
    const CodePage &codePage = codePageFor(document);
    CodePageEncoder encoder(codePage);
    bool anyRightToLeft = false;
    for (QTextBlock block = document.begin(); block.isValid() && !anyRightToLeft;
         block = block.next())
        anyRightToLeft = readsRightToLeft(block);
    QByteArray out = header(baseFont, colours, codePage, encoder, anyRightToLeft);
    // Paragraphs read left to right until one says otherwise.
    bool rightToLeft = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            out += "\\par\r\n";
        if (readsRightToLeft(block) != rightToLeft) {
            rightToLeft = !rightToLeft;
            out += rightToLeft ? "\\rtlpar" : "\\ltrpar";
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid())
                out += run(it.fragment(), colours, encoder, rightToLeft);
        }
    }
    out += "}\r\n";
    return out;
}
