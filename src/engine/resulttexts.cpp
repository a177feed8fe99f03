// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/resulttexts.h"

#include "engine/programstate.h"
#include "engine/richtextsink.h"

#include <QCoreApplication>

namespace {

// Sets the style before inserting, because the sink styles what it inserts next; every writer here
// goes through this, so each run carries its own weight and colour.
void writeRun(RichTextSink &box, bool bold, Rgb colour, const QString &text)
{
    box.setInsertionStyle(bold, colour);
    box.insertText(text);
}

// A run followed by one line end, or by an empty line.
void writeLine(RichTextSink &box, bool bold, Rgb colour, const QString &text)
{
    writeRun(box, bold, colour, text + LineEnd);
}

void writeParagraph(RichTextSink &box, bool bold, Rgb colour, const QString &text)
{
    // Ends the text with two LineEnds, leaving an empty line before the next run.
    writeRun(box, bold, colour, text + LineEnd + LineEnd);
}

// Wing holds WingBalanced when the two neighbours' rounded scores are equal, and then names no
// slot to look up.
bool isBalanced(const TestResult &result)
{
    return result.Wing == WingBalanced;
}

// Both texts end the same way: every question in presentation order with its answer.
void writeQuestionsAndAnswers(const ProgramState &state, RichTextSink &box)
{
    writeParagraph(box, true, HeadingCyan,
                   QCoreApplication::translate("ResultTexts", "Questions-Answers"));
    for (int position = 0; position < QuestionCount; ++position) {
        writeLine(box, true, Black, state.test.questionAt(position));
        writeParagraph(box, false, Black, state.test.answerTextAt(position));
    }
}

} // namespace

// Uses the in-sentence form because the name follows a caption such as "Your Wing is ". A balanced
// result has no type to name, so it gets its own translated word instead.
QString wingName(const ProgramState &state)
{
    const TestResult &result = state.result;
    return isBalanced(result) ? QCoreApplication::translate("ResultTexts", "Balanced")
                              : state.catalogue.typeNameInSentence(result.Wing);
}

ResultCaptionTexts resultCaptions(const ProgramState &state)
{
    const TestResult &result = state.result;
    // Fields in declaration order: the personality, its description, the wing, and an empty wing
    // description, so the window's wing-description caption stays blank whatever the wing.
    return {
        QCoreApplication::translate("ResultTexts", "Your personality type is ") +
            state.catalogue.typeNameInSentence(result.DominantType),
        state.catalogue.typeDescription(result.DominantType),
        QCoreApplication::translate("ResultTexts", "Your Wing is ") + wingName(state),
        QString(),
    };
}

void writeResultReport(const ProgramState &state, RichTextSink &box)
{
    const TestResult &result = state.result;
    const TypeCatalogue &catalogue = state.catalogue;
    writeLine(box, true, HeadingCyan,
              QCoreApplication::translate("ResultTexts", "Your Personality Type is ") +
                  catalogue.typeNameInSentence(result.DominantType));
    writeParagraph(box, false, Black, catalogue.typeDescription(result.DominantType));
    writeParagraph(box, true, HeadingCyan,
                   QCoreApplication::translate("ResultTexts", "Your Wing is ") + wingName(state));
    writeParagraph(box, true, DarkBlue, wingExplanation());
    // chooseWing sets BalancedLeft and BalancedRight only on a tie, and WingDescribed only
    // otherwise, so each branch reads just the fields the latest scoring wrote. For example,
    // dominant slot 0 has neighbours 8 and 1; tallies of 4.0 and 4.5 both round half to even to 4,
    // so this branch names and describes slots 8 and 1.
    if (isBalanced(result)) {
        writeParagraph(box, true, HeadingCyan, catalogue.typeName(result.BalancedLeft));
        writeParagraph(box, false, Black, catalogue.typeDescription(result.BalancedLeft));
        writeParagraph(box, true, HeadingCyan, catalogue.typeName(result.BalancedRight));
        writeParagraph(box, false, Black, catalogue.typeDescription(result.BalancedRight));
    } else {
        writeParagraph(box, false, Black, catalogue.typeDescription(result.WingDescribed));
    }
    writeQuestionsAndAnswers(state, box);
}

void composeResultDocument(const ProgramState &state, const QString &personalityDescription,
                           RichTextSink &box)
{
    const TestResult &result = state.result;
    // A label run with no line end, so the value written next follows it on the same line.
    writeRun(box, true, HeadingCyan,
             QCoreApplication::translate("ResultTexts", "Personality Type: "));
    writeParagraph(box, false, Black, state.catalogue.typeNameInSentence(result.DominantType));
    writeParagraph(box, false, Black, personalityDescription);
    writeRun(box, true, HeadingCyan, QCoreApplication::translate("ResultTexts", "Wing Name: "));
    writeParagraph(box, false, Black, wingName(state));
    writeParagraph(box, true, DarkBlue, wingExplanation());
    writeRun(box, true, HeadingCyan,
             QCoreApplication::translate("ResultTexts", "Wind Description: "));
    // A balanced result keeps the wing description of an earlier test in the same run,
    // so the wing decides whether there is a description to show.
    writeParagraph(box, false, Black,
                   isBalanced(result) ? QString()
                                      : state.catalogue.typeDescription(result.WingDescribed));
    writeQuestionsAndAnswers(state, box);
}
