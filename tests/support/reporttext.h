#pragma once

#include "engine/programstate.h"
#include "engine/resulttexts.h"
#include "engine/richtextsink.h"

// The report as the engine writes it: the runs' texts one after the other, CRLF line ends.
inline QString reportText(const ProgramState &state)
{
    struct TextSink : RichTextSink
    {
        QString text;
        void setInsertionStyle(bool, Rgb) override {}
        void insertText(const QString &inserted) override { text += inserted; }
    } sink;
    writeResultReport(state, sink);
    return sink.text;
}
