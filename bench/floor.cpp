// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// The floor of the start-up benchmark: the least a Qt Widgets program does to show
// one window, so the program's start-up can be set against what the toolkit costs.

#include <QApplication>
#include <QWidget>

// An optional argument "<width>x<height>" gives the window the size of the window it is
// set against, so that both fill and send the same number of pixels.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(u'x');
        if (size.size() == 2)
            window.resize(size.at(0).toInt(), size.at(1).toInt());
    }
    window.show();
    return QApplication::exec();
}
