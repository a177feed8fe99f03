#include "engine/resulttexts.h"

#include "engine/programstate.h"
#include "engine/richtextsink.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

bool isBalanced(const TestResult &result)
{
    return result.WingName == WingBalanced;
}

void writeRun(RichTextSink &box, bool bold, Rgb colour, const QString &text)
{
    box.setInsertionStyle(bold, colour);
    box.insertText(text);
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
    writeRun(box, true, HeadingCyan,
             QStringLiteral("Your Personality Type is ") + result.DominantType + Crlf);
    writeRun(box, false, Black, state.catalogue.descriptionOf(result.DominantType) + Crlf + Crlf);
    writeRun(box, true, HeadingCyan,
             QStringLiteral("Your Wing is ") + result.WingName + Crlf + Crlf);
    writeRun(box, true, DarkBlue, wingExplanation() + Crlf + Crlf);
    if (isBalanced(result)) {
        writeRun(box, true, HeadingCyan, result.BalancedLeftName + Crlf + Crlf);
        writeRun(box, false, Black, result.BalancedLeftDescription + Crlf + Crlf);
        writeRun(box, true, HeadingCyan, result.BalancedRightName + Crlf + Crlf);
        writeRun(box, false, Black, result.BalancedRightDescription + Crlf + Crlf);
    } else {
        writeRun(box, false, Black, result.WingDescription + Crlf + Crlf);
    }
    writeRun(box, true, HeadingCyan, QStringLiteral("Questions-Answers") + Crlf + Crlf);
    for (int position = 0; position < QuestionCount; ++position) {
        writeRun(box, true, Black, state.test.questionAt(position) + Crlf);
        writeRun(box, false, Black, state.test.answerAt(position) + Crlf + Crlf);
    }
}
