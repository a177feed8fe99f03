// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/rtfwriter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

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

// The character's byte in Windows code page 1252, the one the header declares; a
// question mark where the code page has no such character.
uchar codePageByte(char16_t unit)
{
    // 0x80..0x9f, where the code page departs from Latin-1; 0 marks an unused byte.
    static constexpr char16_t Upper[32] = {
        0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};
    if (unit >= 0xa0 && unit <= 0xff)
        return static_cast<uchar>(unit);
    for (int index = 0; index < 32; ++index) {
        if (Upper[index] == unit)
            return static_cast<uchar>(0x80 + index);
    }
    return '?';
}

// Control characters (C0, DEL and C1) have no printable form.
bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7f && unit < 0xa0);
}

// One UTF-16 unit as a Unicode escape: a signed 16-bit number, then the one character a
// reader without Unicode shows instead (\uc1), the same letter in the header's code page
// as a hex escape, so that it cannot run into the following word (some readers drop such
// a word with it).
QByteArray unicodeEscape(char16_t unit)
{
    return "\\u" + QByteArray::number(static_cast<qint16>(unit)) + "\\'" +
           QByteArray::number(codePageByte(unit), 16).rightJustified(2, '0');
}

QByteArray escaped(QStringView text)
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
            out += unicodeEscape(unit) + unicodeEscape(text[++index].unicode());
        } else if (QChar::isSurrogate(unit)) {
            // Half a pair stands for no character: readers would take the unit after
            // it as the other half.
            out += unicodeEscape(QChar::ReplacementCharacter);
        } else if (unit >= 0x80) {
            out += unicodeEscape(unit);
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

QByteArray header(const QFont &baseFont, const QList<QRgb> &colours)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n";
    out += "{\\fonttbl{\\f0\\fnil\\fcharset0 " + escaped(baseFont.family()) + ";}}\r\n";
    out += "{\\colortbl ;";
    for (const QRgb colour : colours) {
        out += "\\red" + QByteArray::number(qRed(colour)) + "\\green" +
               QByteArray::number(qGreen(colour)) + "\\blue" + QByteArray::number(qBlue(colour)) +
               ';';
    }
    out += "}\r\n";
    out += "\\pard\\plain\\f0\\fs" + QByteArray::number(halfPoints(baseFont)) + "\r\n";
    return out;
}

// Each run states its bold flag and colour in full, so every run reads back as inserted.
QByteArray run(const QTextFragment &fragment, const QList<QRgb> &colours)
{
    const QTextCharFormat format = fragment.charFormat();
    const int colourIndex = hasColour(format) ? int(colours.indexOf(colourOf(format))) + 1 : 0;
    QByteArray out = isBold(format) ? "\\b" : "\\b0";
    out += "\\cf" + QByteArray::number(colourIndex) + ' ';
    out += escaped(fragment.text());
    return out;
}

} // namespace

QByteArray writeRtf(const QTextDocument &document, const QFont &baseFont)
{
    const QList<QRgb> colours = coloursUsed(document);
    QByteArray out = header(baseFont, colours);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            out += "\\par\r\n";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid())
                out += run(it.fragment(), colours);
        }
    }
    out += "}\r\n";
    return out;
}
