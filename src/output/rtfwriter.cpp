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

QByteArray escaped(QStringView text)
{
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit == QChar::LineSeparator || unit == u'\v') {
            out += "\\line ";
        } else if (unit == u'\f') {
            out += "\\page ";
        } else if (unit >= 0x80) {
            // One UTF-16 unit per escape, as a signed 16-bit number; characters
            // beyond the basic plane come out as their surrogate pair. The fallback
            // character is a question mark as a hex escape: some readers (unrtf) skip
            // the whole word after the escape instead of one character, and a bare "?"
            // would take the rest of the word with it.
            out += "\\u" + QByteArray::number(static_cast<qint16>(unit)) + "\\'3f";
        } else if (unit >= 0x20) {
            out += static_cast<char>(unit);
        }
        // Other control characters have no printable form and are left out.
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
