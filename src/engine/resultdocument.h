#pragma once

#include <QString>

struct ProgramState;
class RichTextSink;

// Writes the result document at the sink's caret, run by run: the dominant type with
// the given description (the result window's description caption), the wing with its
// explanation and description, then every question with its answer in presentation order.
void composeResultDocument(const ProgramState &state, const QString &personalityDescription,
                           RichTextSink &box);
