#include "screens/displayresult.h"

#include "engine/programstate.h"
#include "output/richtextbox.h"
#include "screens/frmresult.h"
#include "screens/shellaccess.h"

void DisplayResult(ProgramState &state, ShellAccess &shell)
{
    ScoreAnswers(state);
    FrmResult *result = shell.resultWindow();
    result->PresentResult(state);
    result->show();
    shell.showFrame();
    result->move(0, 0);
}

void HandOverToResult(ProgramState &state, ShellAccess &shell)
{
    shell.showResultWindow();
    DisplayResult(state, shell);
    // Writing the report left the caret at its end; the reader starts at the top.
    shell.resultWindow()->reportBox()->setSelectionStart(0);
}
