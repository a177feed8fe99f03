// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Programs independent of this one that read RTF files back.
enum class RtfReader
{
    Unrtf,
    LibreOffice,
};

// The reader's program name on the search path.
QString rtfReaderProgram(RtfReader reader);
bool rtfReaderInstalled(RtfReader reader);

// The text the reader takes from the file, paragraphs one a line ('\n'), every character
// as the reader sees it; empty when the reader failed or is not installed.
std::optional<QString> readRtfBack(RtfReader reader, const QString &rtfFile);

// The file as LibreOffice writes it out in HTML, each paragraph with its direction and
// the bold of its runs; empty when LibreOffice failed or is not installed.
std::optional<QString> readRtfBackAsHtml(const QString &rtfFile);
// The same for a file of any format LibreOffice reads (an OpenDocument text), which it
// knows by the file's extension.
std::optional<QString> readBackAsHtml(const QString &file);

// The text of each page of a PDF file as pdftotext (poppler-utils) gives it; empty when
// it failed or is not installed.
std::optional<QStringList> pdfPageTexts(const QString &pdfFile);
// The fonts of a PDF file as pdffonts lists them: each one's name and whether it is
// embedded; empty when it failed.
struct PdfFont
{
    QString name;
    bool embedded = false;
};
std::optional<QList<PdfFont>> pdfFonts(const QString &pdfFile);
