// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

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
