#pragma once

struct ProgramState;
class ShellAccess;

// Scores the answer sheet, fills the result window, shows it and the frame and
// moves the result window to the frame's top-left corner.
void DisplayResult(ProgramState &state, ShellAccess &shell);

// The wizard's hand-over after the last answer: shows the result window (which
// brings up the frame), then runs DisplayResult. The wizard closes itself afterwards.
void HandOverToResult(ProgramState &state, ShellAccess &shell);
