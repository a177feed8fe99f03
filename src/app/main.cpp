#include "app/program.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // The menus belong inside the windows, whose layouts count their height; this also
    // spares each menu bar a question to the session bus for a global menu.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    // Ties the windows to the installed menu entry (docks, Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvane.RoDezizovizIzuvaded"));
    Program program;
    // A refused second copy has already shown its message and ended.
    if (!program.startProgram())
        return EXIT_SUCCESS;
    return QApplication::exec();
}
