#pragma once

#include <QRect>
#include <QSize>

// Window and control geometry is designed in twips; this is the one place
// that turns it into logical pixels (15 twips per pixel at 96 dots per inch).
namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    // Round half away from zero so that negative positions mirror positive ones.
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}

constexpr int fromPixels(int pixels) { return pixels * PerPixel; }

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

constexpr QSize size(int width, int height) { return QSize(toPixels(width), toPixels(height)); }

} // namespace Twips
