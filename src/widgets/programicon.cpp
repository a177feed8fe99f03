// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/programicon.h"

#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPixmap>

QIcon programIcon()
{
    // Decoded once per run, kept as images: unlike pixmaps, they may outlive the
    // application object.
    static const QList<QImage> images = [] {
        // The resource lives in a static library, whose unreferenced objects the linker
        // would leave out.
        Q_INIT_RESOURCE(programicon);
        QList<QImage> decoded;
        for (int size : {16, 22, 24, 32, 48, 64}) {
            // Read as PNG by name: a reader left to guess the format asks every image
            // format plugin first, loading them all (Qt Svg, libjpeg...).
            QImageReader reader(QStringLiteral(":/icons/rodezizoviz-%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            decoded.append(reader.read());
            Q_ASSERT_X(!decoded.constLast().isNull(), "programIcon",
                       qPrintable(reader.errorString()));
        }
        return decoded;
    }();
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
