// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/resultfile.h"

#include "output/filesave.h"
#include "output/rtfwriter.h"

bool saveRtfFile(const QTextDocument &document, const QFont &baseFont, const QString &fileName,
                 QString *errorMessage)
{
    return saveFileSafely(fileName, writeRtf(document, baseFont), errorMessage);
}
