// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QFont;
class QTextDocument;

// Saves the document as an RTF file (writeRtf with the base font) with saveFileSafely:
// on failure the old file is untouched and the reason goes to errorMessage.
bool saveRtfFile(const QTextDocument &document, const QFont &baseFont, const QString &fileName,
                 QString *errorMessage = nullptr);
