#pragma once

#include <QWidget>

struct ProgramState;
class RandomSource;
class ShellAccess;

// The welcome window: introduces the test, starts it, and carries the menus and
// links to the maker's website.
class FrmMain : public QWidget
{
    Q_OBJECT
public:
    // Creates the window (hidden) and runs its load step, the update reminder.
    static FrmMain *load(ProgramState &state, ShellAccess &shell);

    // The offer rotation: brings one of the two overlapping offer captions to the
    // front. Start-up runs it once per program run, before the first show.
    void rotateOffers(RandomSource &random);

protected:
    FrmMain(ProgramState &state, ShellAccess &shell);
};
