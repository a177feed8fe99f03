// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "rtfreaders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

namespace {

std::optional<QByteArray> outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // LibreOffice takes half a minute for its first start on a busy machine.
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// unrtf's HTML carries every character (its plain text shows "?" beyond Latin-1).
std::optional<QString> unrtfText(const QString &rtfFile)
{
    const std::optional<QByteArray> html =
        outputOf(QStringLiteral("unrtf"), {QStringLiteral("--html"), rtfFile});
    if (!html)
        return std::nullopt;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(*html));
    // The line end after unrtf's last <br> reads as one more blank at the end of a line.
    QStringList lines = document.toPlainText().split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u' '))
            line.chop(1);
    }
    return lines.join(u'\n');
}

// The file converted by LibreOffice to the given format ("txt:Text (encoded):UTF8"), as
// UTF-8 text in a file with the extension.
std::optional<QString> libreOfficeConversion(const QString &file, const QString &format,
                                             const QString &extension)
{
    // A profile of its own, so that no running office and no earlier run takes part.
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("read.") + QFileInfo(file).suffix());
    if (!QFile::copy(file, input))
        return std::nullopt;
    const QString profile =
        QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    if (!outputOf(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), work.path(),
                   input}))
        return std::nullopt;
    QFile converted(work.filePath(QStringLiteral("read.") + extension));
    if (!converted.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(converted.readAll());
}

std::optional<QString> libreOfficeText(const QString &rtfFile)
{
    std::optional<QString> converted = libreOfficeConversion(
        rtfFile, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("txt"));
    if (!converted)
        return std::nullopt;
    QString read = *converted;
    if (read.startsWith(QChar::ByteOrderMark))
        read.remove(0, 1);
    return read.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

QString rtfReaderProgram(RtfReader reader)
{
    return reader == RtfReader::Unrtf ? QStringLiteral("unrtf") : QStringLiteral("soffice");
}

bool rtfReaderInstalled(RtfReader reader)
{
    return !QStandardPaths::findExecutable(rtfReaderProgram(reader)).isEmpty();
}

std::optional<QString> readRtfBackAsHtml(const QString &rtfFile)
{
    return readBackAsHtml(rtfFile);
}

std::optional<QString> readBackAsHtml(const QString &file)
{
    if (!rtfReaderInstalled(RtfReader::LibreOffice))
        return std::nullopt;
    return libreOfficeConversion(file, QStringLiteral("html"), QStringLiteral("html"));
}

std::optional<QStringList> pdfPageTexts(const QString &pdfFile)
{
    const std::optional<QByteArray> text =
        outputOf(QStringLiteral("pdftotext"), {pdfFile, QStringLiteral("-")});
    if (!text)
        return std::nullopt;
    // Each page ends in a form feed.
    QStringList pages = QString::fromUtf8(*text).split(u'\f');
    if (pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

std::optional<QList<PdfFont>> pdfFonts(const QString &pdfFile)
{
    const std::optional<QByteArray> listed = outputOf(QStringLiteral("pdffonts"), {pdfFile});
    if (!listed)
        return std::nullopt;
    QList<PdfFont> fonts;
    // Two heading lines, then: name type encoding emb sub uni object ID (a type may have
    // two words, so the columns are counted from the end).
    const QStringList lines = QString::fromUtf8(*listed).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 7)
            return std::nullopt;
        fonts.append({columns.constFirst(), columns[columns.size() - 5] == u"yes"});
    }
    return fonts;
}

std::optional<QString> readRtfBack(RtfReader reader, const QString &rtfFile)
{
    if (!rtfReaderInstalled(reader))
        return std::nullopt;
    return reader == RtfReader::Unrtf ? unrtfText(rtfFile) : libreOfficeText(rtfFile);
}
