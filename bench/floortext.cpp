// The text floor of the start-up benchmark: one window showing one line of text, the
// least a Qt Widgets program does to show a window with any caption in it (which
// brings up the toolkit's font system).

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Floor"));
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return QApplication::exec();
}
