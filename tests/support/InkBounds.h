#pragma once

#include <QImage>
#include <QRect>

// The box around the pixels of a region that differ from its first pixel:
// where something was drawn on a plain ground.
inline QRect InkBounds(const QImage& image, const QRect& region) {
    const QRgb ground = image.pixel(region.topLeft());
    QRect ink;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
    return ink;
}
