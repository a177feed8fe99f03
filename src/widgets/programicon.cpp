#include "widgets/programicon.h"

#include "widgets/programiconpixels.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>

namespace {

// The program's pixels seen as an image, without a copy.
template <std::size_t Count> QImage iconImage(const std::uint32_t (&pixels)[Count], int size)
{
    return QImage(reinterpret_cast<const uchar *>(pixels), size, size, size * 4,
                  QImage::Format_ARGB32);
}

} // namespace

QIcon programIcon()
{
    // The pixels are compiled in already decoded: reading the PNGs would load every image
    // format plugin first (Qt's reader asks them all before its own PNG reader). The sizes
    // are those a window manager shows; the larger pictures serve the installed menu entry.
    using namespace ProgramIconPixels;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(iconImage(Icon16, 16)));
    icon.addPixmap(QPixmap::fromImage(iconImage(Icon22, 22)));
    icon.addPixmap(QPixmap::fromImage(iconImage(Icon24, 24)));
    icon.addPixmap(QPixmap::fromImage(iconImage(Icon32, 32)));
    icon.addPixmap(QPixmap::fromImage(iconImage(Icon48, 48)));
    icon.addPixmap(QPixmap::fromImage(iconImage(Icon64, 64)));
    return icon;
}
