#pragma once

class FrmResult;
class QWidget;

// What the test screens need from the application shell, which owns the frame
// window, the About box and the end of the program.
class ShellAccess
{
public:
    virtual ~ShellAccess() = default;

    // The frame's result window, created with the frame (hidden) when absent.
    virtual FrmResult *resultWindow() = 0;
    // Shows the result window, which brings up the frame maximised with its layout.
    virtual void showResultWindow() = 0;
    // Shows the frame window (already holding the result window).
    virtual void showFrame() = 0;
    // The About box, modal over the given window.
    virtual void showAbout(QWidget *over) = 0;
    // Closes every window and ends the program.
    virtual void endProgram() = 0;
};
