// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QFont;
class QTextDocument;

// The formats the result document is saved in.
enum class ResultFileFormat
{
    Rtf,
    Pdf,
    Odt,
};

// The format a file name extension stands for ("rtf", "pdf", "odt", in any case).
std::optional<ResultFileFormat> formatOfExtension(QStringView extension);

// The format a file is saved in: the one its name's extension stands for, else the one
// the dialog's filter offered (by its extension), else RTF.
ResultFileFormat resultFileFormat(const QString &fileName, QStringView filterExtension);

// Saves the document as an RTF file (writeRtf with the base font) with saveFileSafely:
// on failure the old file is untouched and the reason goes to errorMessage.
bool saveRtfFile(const QTextDocument &document, const QFont &baseFont, const QString &fileName,
                 QString *errorMessage = nullptr);

// Saves the document in the format, made whole in memory first (RTF as saveRtfFile, PDF on
// the printout's pages, ODT with Qt's ODF writer) and then written with saveFileSafely:
// on failure the old file is untouched and the reason goes to errorMessage.
bool saveResultFile(const QTextDocument &document, const QFont &baseFont, const QString &fileName,
                    ResultFileFormat format, QString *errorMessage = nullptr);
