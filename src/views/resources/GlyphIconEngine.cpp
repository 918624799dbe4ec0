/*
 * Paints a vector shape as an icon, fresh for each size and mode. paint does the fitting and
 * colouring, and pixmap runs the same code on a transparent pixmap, so both give the same picture.
 */
#include "GlyphIconEngine.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace Ulzo::Resources {

GlyphIconEngine::GlyphIconEngine(std::shared_ptr<const Vantel::DialogServices::StreamGeometry> geometry,
                                 ColorForMode color)
    : geometry_(std::move(geometry)), color_(std::move(color)) {}

void GlyphIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    const QPainterPath& path = geometry_->Path();
    const QRectF bounds = path.boundingRect();
    // A shape without width or height would divide by zero below.
    if (bounds.width() <= 0 || bounds.height() <= 0 || rect.isEmpty()) return;
    const double scale = std::min(rect.width() / bounds.width(), rect.height() / bounds.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Centres the scaled shape and cancels its own origin. For bounds 20 x 10 at x = 2 in a 40 x
    // 40 rectangle at (0, 0), the scale is min(2, 4) = 2 and the x shift is 0 - 4, so the left
    // edge lands at 2 * 2 - 4 = 0.
    painter->translate(rect.x() + (rect.width() - bounds.width() * scale) / 2 - bounds.x() * scale,
                       rect.y() + (rect.height() - bounds.height() * scale) / 2 - bounds.y() * scale);
    painter->scale(scale, scale);
    painter->fillPath(path, color_(mode));
    painter->restore();
}

QPixmap GlyphIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap pixmap(size);
    // A new pixmap's content is undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

// The copy shares the geometry, and the caller owns it.
QIconEngine* GlyphIconEngine::clone() const { return new GlyphIconEngine(geometry_, color_); }

QString GlyphIconEngine::key() const { return QStringLiteral("UlzoGlyph"); }

}  // namespace Ulzo::Resources
