#include "web/programicon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include <array>

// A resource in a static library is only linked in when it is initialised by name
// (outside any namespace, where the resource's own initialiser lives).
static void initIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

namespace {

// The sizes a window manager shows a window's icon at; the larger pictures serve the
// installed menu entry, not the windows.
constexpr std::array WindowIconSizes{16, 22, 24, 32, 48, 64};

std::array<QImage, WindowIconSizes.size()> decodeIconImages()
{
    initIconResource();
    std::array<QImage, WindowIconSizes.size()> images;
    for (std::size_t index = 0; index < images.size(); ++index) {
        // Read as PNG outright: left to guess, the reader first loads every image
        // format plugin to ask whether it wants the file.
        QImageReader reader(
            QStringLiteral(":/icons/rodezizoviz-%1.png").arg(WindowIconSizes[index]), "png");
        reader.setAutoDetectImageFormat(false);
        images[index] = reader.read();
    }
    return images;
}

} // namespace

QIcon ProgramIcon()
{
    // Decoded once per run; kept as plain images, which need no application to free them.
    static const std::array<QImage, WindowIconSizes.size()> images = decodeIconImages();
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
