// The floor of the start-up benchmark: the least a Qt Widgets program does to show
// one window, so the program's start-up can be set against what the toolkit costs.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return QApplication::exec();
}
