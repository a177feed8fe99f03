// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// The text floor of the start-up benchmark: one window showing one line of text, the
// least a Qt Widgets program does to show a window with any caption in it (which
// brings up the toolkit's font system).

#include <QApplication>
#include <QLabel>

// An optional argument "<width>x<height>" gives the window the size of the window it is
// set against, so that both fill and send the same number of pixels.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Floor"));
    window.setWindowTitle(QStringLiteral("Floor"));
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(u'x');
        if (size.size() == 2)
            window.resize(size.at(0).toInt(), size.at(1).toInt());
    }
    window.show();
    return QApplication::exec();
}
