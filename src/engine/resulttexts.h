#pragma once

#include <QString>

struct ProgramState;
class RichTextSink;

// The four caption texts of the result window.
struct ResultCaptionTexts
{
    QString personality;
    QString personalityDescription;
    QString wing;
    QString wingDescription;
};

ResultCaptionTexts resultCaptions(const ProgramState &state);

// Writes the formatted result report at the sink's caret, run by run.
void writeResultReport(const ProgramState &state, RichTextSink &box);
