#pragma once

#include <QMainWindow>

struct ProgramState;
class ShellAccess;

// The question wizard: one question at a time in presentation order, Back and
// Next, and the hand-over to the result after the last answer.
class FrmQuestions : public QMainWindow
{
    Q_OBJECT
public:
    // The caller has already run BeginNewTest. The window deletes itself on close.
    FrmQuestions(ProgramState &state, ShellAccess &shell, QWidget *parent = nullptr);
};
