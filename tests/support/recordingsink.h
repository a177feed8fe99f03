// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/richtextsink.h"

#include <QList>
#include <QString>
#include <QStringList>

// One piece of text as it was inserted, with the style it was inserted in.
struct SinkRun
{
    bool bold = false;
    Rgb colour;
    QString text;
    friend bool operator==(const SinkRun &, const SinkRun &) = default;

    // "bold 0,128,128 [text]": readable in a failed comparison.
    QString described() const
    {
        return QStringLiteral("%1 %2,%3,%4 [%5]")
            .arg(bold ? QStringLiteral("bold") : QStringLiteral("plain"))
            .arg(colour.red)
            .arg(colour.green)
            .arg(colour.blue)
            .arg(text);
    }
};

// Records every run written to it. A run inserted before any style was set carries
// the colour -1,-1,-1, which no writer means.
class RecordingSink : public RichTextSink
{
public:
    void setInsertionStyle(bool bold, Rgb colour) override
    {
        m_bold = bold;
        m_colour = colour;
    }
    void insertText(const QString &text) override { runs.append({m_bold, m_colour, text}); }

    // The runs' texts one after the other.
    QString text() const
    {
        QString all;
        for (const SinkRun &run : runs)
            all += run.text;
        return all;
    }
    QStringList describedRuns() const
    {
        QStringList described;
        for (const SinkRun &run : runs)
            described.append(run.described());
        return described;
    }

    QList<SinkRun> runs;

private:
    bool m_bold = false;
    Rgb m_colour{-1, -1, -1};
};
