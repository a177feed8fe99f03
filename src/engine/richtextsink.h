// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A text colour as red, green and blue components 0..255.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb DarkBlue{0, 0, 128};
inline constexpr Rgb HeadingCyan{0, 128, 128};

// The line end of every text the program writes and reads back: the report, the
// result document and the files saved from it.
inline const QString LineEnd = QStringLiteral("\r\n");

// Where formatted text is written run by run: set the style, then insert at the caret.
// Line ends in inserted text are LineEnd.
class RichTextSink
{
public:
    virtual ~RichTextSink() = default;
    virtual void setInsertionStyle(bool bold, Rgb colour) = 0;
    virtual void insertText(const QString &text) = 0;
};
