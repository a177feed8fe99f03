// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/odtwriter.h"

#include <QBuffer>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

#include <memory>
#include <optional>

namespace {

const QString TextNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString StyleNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString ContentFile = QStringLiteral("content.xml");

bool readsRightToLeft(const QTextBlock &block)
{
    return block.textDirection() == Qt::RightToLeft;
}

// Gives every paragraph its direction in its own block format, so that no paragraph
// style of the written file is shared by paragraphs of both directions.
void stateDirections(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format;
        format.setLayoutDirection(readsRightToLeft(block) ? Qt::RightToLeft : Qt::LeftToRight);
        QTextCursor(block).mergeBlockFormat(format);
    }
}

// The paragraph styles of the right-to-left paragraphs: the written paragraphs, in
// document order, are the document's blocks. Empty when they are not.
std::optional<QSet<QString>> rightToLeftStyles(const QTextDocument &document,
                                               const QByteArray &content)
{
    QSet<QString> styles;
    QXmlStreamReader reader(content);
    QTextBlock block = document.begin();
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.namespaceUri() != TextNamespace ||
            (reader.name() != u"p" && reader.name() != u"h"))
            continue;
        if (!block.isValid())
            return std::nullopt;
        if (readsRightToLeft(block))
            styles.insert(
                reader.attributes().value(TextNamespace, QStringLiteral("style-name")).toString());
        block = block.next();
    }
    if (reader.hasError() || block.isValid())
        return std::nullopt;
    return styles;
}

// The content with the given paragraph styles written right to left, and each run's weight,
// slant and size stated for the Asian and the complex (Arabic) scripts as for the Western
// ones, where alone Qt states them: readers apply each to its scripts only.
QByteArray completedContent(const QByteArray &content, const QSet<QString> &rightToLeftStyles)
{
    static const QString FoNamespace =
        QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
    QByteArray completed;
    QXmlStreamReader reader(content);
    QXmlStreamWriter writer(&completed);
    bool inRightToLeftStyle = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return {};
        if (reader.tokenType() == QXmlStreamReader::StartDocument) {
            writer.writeStartDocument();
            continue;
        }
        writer.writeCurrentToken(reader);
        if (!reader.isStartElement() || reader.namespaceUri() != StyleNamespace)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"style") {
            inRightToLeftStyle = rightToLeftStyles.contains(
                attributes.value(StyleNamespace, QStringLiteral("name")).toString());
        } else if (reader.name() == u"paragraph-properties" && inRightToLeftStyle) {
            writer.writeAttribute(StyleNamespace, QStringLiteral("writing-mode"),
                                  QStringLiteral("rl-tb"));
        } else if (reader.name() == u"text-properties") {
            for (const QString &property :
                 {QStringLiteral("font-weight"), QStringLiteral("font-style"),
                  QStringLiteral("font-size")}) {
                if (!attributes.hasAttribute(FoNamespace, property))
                    continue;
                const QString value = attributes.value(FoNamespace, property).toString();
                writer.writeAttribute(StyleNamespace, property + QStringLiteral("-asian"), value);
                writer.writeAttribute(StyleNamespace, property + QStringLiteral("-complex"), value);
            }
        }
    }
    return completed;
}

// The package again, with one file replaced: the same files in the same order, the
// first (the media type) stored uncompressed as the format asks.
QByteArray replacedInPackage(QZipReader &package, const QString &name, const QByteArray &data)
{
    QByteArray written;
    QBuffer buffer(&written);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QZipWriter writer(&buffer);
    const QList<QZipReader::FileInfo> files = package.fileInfoList();
    for (const QZipReader::FileInfo &file : files) {
        if (!file.isFile)
            continue;
        writer.setCompressionPolicy(file.filePath == u"mimetype" ? QZipWriter::NeverCompress
                                                                 : QZipWriter::AlwaysCompress);
        writer.addFile(file.filePath,
                       file.filePath == name ? data : package.fileData(file.filePath));
    }
    writer.close();
    if (writer.status() != QZipWriter::NoError)
        return {};
    return written;
}

} // namespace

QByteArray writeOdt(const QTextDocument &document)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    stateDirections(*copy);
    QByteArray odt;
    {
        QBuffer buffer(&odt);
        QTextDocumentWriter writer(&buffer, "odf");
        if (!writer.write(copy.get()))
            return {};
    }
    // Qt's ODF writer (6.4) writes no direction at all, and a run's weight, slant and size
    // for Western script alone: the content it wrote gets them.
    QBuffer buffer(&odt);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QZipReader package(&buffer);
    if (package.status() != QZipReader::NoError)
        return {};
    const QByteArray content = package.fileData(ContentFile);
    const std::optional<QSet<QString>> styles = rightToLeftStyles(*copy, content);
    if (content.isEmpty() || !styles)
        return {};
    const QByteArray completed = completedContent(content, *styles);
    if (completed.isEmpty())
        return {};
    return replacedInPackage(package, ContentFile, completed);
}
