// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/resultfile.h"

#include "engine/appidentity.h"
#include "output/filesave.h"
#include "output/odtwriter.h"
#include "output/pdfpages.h"
#include "output/rtfwriter.h"

#include <QCoreApplication>
#include <QFileInfo>

// Matches the whole extension, without its dot, in any case; anything else, the empty string
// included, gives nullopt.
std::optional<ResultFileFormat> formatOfExtension(QStringView extension)
{
    if (extension.compare(u"rtf", Qt::CaseInsensitive) == 0)
        return ResultFileFormat::Rtf;
    if (extension.compare(u"pdf", Qt::CaseInsensitive) == 0)
        return ResultFileFormat::Pdf;
    if (extension.compare(u"odt", Qt::CaseInsensitive) == 0)
        return ResultFileFormat::Odt;
    return std::nullopt;
}

ResultFileFormat resultFileFormat(const QString &fileName, QStringView filterExtension)
{
    // QFileInfo::suffix takes the part after the last dot: "notes.PDF" with filter "odt" gives
    // Pdf, "notes" with filter "odt" gives Odt, and "notes.txt" with filter "" gives Rtf.
    if (const auto named = formatOfExtension(QFileInfo(fileName).suffix()))
        return *named;
    return formatOfExtension(filterExtension).value_or(ResultFileFormat::Rtf);
}

bool saveRtfFile(const QTextDocument &document, const QFont &baseFont, const QString &fileName,
                 QString *errorMessage)
{
    return saveFileSafely(fileName, writeRtf(document, baseFont), errorMessage);
}

bool saveResultFile(const QTextDocument &document, const QFont &baseFont, const QString &fileName,
                    ResultFileFormat format, QString *errorMessage)
{
    QByteArray content;
    switch (format) {
    case ResultFileFormat::Rtf:
        // RTF goes through saveRtfFile, which does its own writing.
        return saveRtfFile(document, baseFont, fileName, errorMessage);
    case ResultFileFormat::Pdf:
        // The window caption becomes the PDF's title.
        content = writePdf(document, windowCaption());
        break;
    case ResultFileFormat::Odt:
        content = writeOdt(document);
        break;
    }
    // Empty output counts as a failure to make the format, and nothing is written, so the old file
    // stays as it was.
    if (content.isEmpty()) {
        if (errorMessage)
            *errorMessage = QCoreApplication::translate(
                "ResultFile", "The document could not be made in this format.");
        return false;
    }
    return saveFileSafely(fileName, content, errorMessage);
}
