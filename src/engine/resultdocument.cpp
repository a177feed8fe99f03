/*
 * Writes the result document into a RichTextSink as a sequence of styled runs: bold cyan headings,
 * black values, a bold dark-blue wing explanation, then each question in bold with its answer in
 * plain black. Every run sets its own style before inserting, so no run depends on the style left
 * by the run before it. Every line ends in CRLF.
 */
#include "engine/resultdocument.h"

#include "engine/programstate.h"
#include "engine/richtextsink.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

// Style first, then text: the sink applies the style to whatever it inserts next.
void writeRun(RichTextSink &box, bool bold, Rgb colour, const QString &text)
{
    box.setInsertionStyle(bold, colour);
    box.insertText(text);
}

// A balanced result keeps the wing description of an earlier test in the same run,
// so the wing name decides whether there is a description to show.
QString wingDescriptionOf(const TestResult &result)
{
    return result.WingName == WingBalanced ? QString() : result.WingDescription;
}

} // namespace

void composeResultDocument(const ProgramState &state, const QString &personalityDescription,
                           RichTextSink &box)
{
    const TestResult &result = state.result;
    writeRun(box, true, HeadingCyan, QStringLiteral("Personality Type: "));
    writeRun(box, false, Black, result.DominantType + Crlf + Crlf);
    writeRun(box, false, Black, personalityDescription + Crlf + Crlf);
    writeRun(box, true, HeadingCyan, QStringLiteral("Wing Name: "));
    writeRun(box, false, Black, result.WingName + Crlf + Crlf);
    writeRun(box, true, DarkBlue, wingExplanation() + Crlf + Crlf);
    writeRun(box, true, HeadingCyan, QStringLiteral("Wind Description: "));
    writeRun(box, false, Black, wingDescriptionOf(result) + Crlf + Crlf);
    writeRun(box, true, HeadingCyan, QStringLiteral("Questions-Answers") + Crlf + Crlf);
    for (int position = 0; position < QuestionCount; ++position) {
        writeRun(box, true, Black, state.test.questionAt(position) + Crlf);
        writeRun(box, false, Black, state.test.answerAt(position) + Crlf + Crlf);
    }
}
