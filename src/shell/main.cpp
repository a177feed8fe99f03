#include "shell/program.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Ties the windows to the installed menu entry (docks, Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvane.RoDezizovizIzuvaded"));
    Program program;
    // A refused second copy has already shown its message and ended.
    if (!program.StartProgram())
        return EXIT_SUCCESS;
    return QApplication::exec();
}
