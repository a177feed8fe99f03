#include "app/noimagepluginstyle.h"
#include "app/program.h"
#include "app/translations.h"
#include "engine/appidentity.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // The menus belong inside the windows, whose layouts count their height; this also
    // spares each menu bar a question to the session bus for a global menu.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(programFileName());
    QCoreApplication::setOrganizationName(programFileName());
    QCoreApplication::setApplicationVersion(programVersion());
    QApplication::setStyle(new NoImagePluginStyle);
    // Before any window: the update reminder may already ask while the first one loads.
    installTranslations();
    // Ties the windows to the installed menu entry (docks, Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvane.RoDezizovizIzuvaded"));
    Program program;
    // A refused second copy has already shown its message and ended.
    if (!program.startProgram())
        return EXIT_SUCCESS;
    return QApplication::exec();
}
