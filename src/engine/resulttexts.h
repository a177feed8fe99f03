// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

struct ProgramState;
class RichTextSink;

// The wing's name in the user's language as it stands after a caption ("Your Wing is "):
// a type name, or "Balanced".
QString wingName(const ProgramState &state);

// The four caption texts of the result window.
struct ResultCaptionTexts
{
    QString personality;
    QString personalityDescription;
    QString wing;
    QString wingDescription;
};

ResultCaptionTexts resultCaptions(const ProgramState &state);

// Writes the formatted result report of the result window at the sink's caret, run by run.
void writeResultReport(const ProgramState &state, RichTextSink &box);

// Writes the result document at the sink's caret, run by run: the dominant type with
// the given description (the result window's description caption), the wing with its
// explanation and description, then every question with its answer in presentation order.
void composeResultDocument(const ProgramState &state, const QString &personalityDescription,
                           RichTextSink &box);
