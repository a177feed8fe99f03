#include "engine/resulttexts.h"

#include "engine/programstate.h"
#include "engine/richtextsink.h"

namespace {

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
    writeRun(box, bold, colour, text + LineEnd + LineEnd);
}

bool isBalanced(const TestResult &result)
{
    return result.WingName == WingBalanced;
}

// Both texts end the same way: every question in presentation order with its answer.
void writeQuestionsAndAnswers(const ProgramState &state, RichTextSink &box)
{
    writeParagraph(box, true, HeadingCyan, QStringLiteral("Questions-Answers"));
    for (int position = 0; position < QuestionCount; ++position) {
        writeLine(box, true, Black, state.test.questionAt(position));
        writeParagraph(box, false, Black, state.test.answerAt(position));
    }
}

} // namespace

ResultCaptionTexts resultCaptions(const ProgramState &state)
{
    const TestResult &result = state.result;
    return {
        QStringLiteral("Your personality type is ") + result.DominantType,
        state.catalogue.descriptionOf(result.DominantType),
        QStringLiteral("Your Wing is ") + result.WingName,
        QString(),
    };
}

void writeResultReport(const ProgramState &state, RichTextSink &box)
{
    const TestResult &result = state.result;
    writeLine(box, true, HeadingCyan,
              QStringLiteral("Your Personality Type is ") + result.DominantType);
    writeParagraph(box, false, Black, state.catalogue.descriptionOf(result.DominantType));
    writeParagraph(box, true, HeadingCyan, QStringLiteral("Your Wing is ") + result.WingName);
    writeParagraph(box, true, DarkBlue, wingExplanation());
    if (isBalanced(result)) {
        writeParagraph(box, true, HeadingCyan, result.BalancedLeftName);
        writeParagraph(box, false, Black, result.BalancedLeftDescription);
        writeParagraph(box, true, HeadingCyan, result.BalancedRightName);
        writeParagraph(box, false, Black, result.BalancedRightDescription);
    } else {
        writeParagraph(box, false, Black, result.WingDescription);
    }
    writeQuestionsAndAnswers(state, box);
}

void composeResultDocument(const ProgramState &state, const QString &personalityDescription,
                           RichTextSink &box)
{
    const TestResult &result = state.result;
    writeRun(box, true, HeadingCyan, QStringLiteral("Personality Type: "));
    writeParagraph(box, false, Black, result.DominantType);
    writeParagraph(box, false, Black, personalityDescription);
    writeRun(box, true, HeadingCyan, QStringLiteral("Wing Name: "));
    writeParagraph(box, false, Black, result.WingName);
    writeParagraph(box, true, DarkBlue, wingExplanation());
    writeRun(box, true, HeadingCyan, QStringLiteral("Wind Description: "));
    // A balanced result keeps the wing description of an earlier test in the same run,
    // so the wing name decides whether there is a description to show.
    writeParagraph(box, false, Black, isBalanced(result) ? QString() : result.WingDescription);
    writeQuestionsAndAnswers(state, box);
}
