/*
 * Draws an icon from a vector path, scaled to the requested rectangle and filled with a colour
 * chosen per icon mode. The colour comes from a callback that runs at each paint, so nothing drawn
 * is stored here and a theme switch shows in the next drawing. Pixmaps are made by the same paint
 * routine.
 */
#include "dialog_services/GlyphIconEngine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

#include "controls/ThemeResources.h"

namespace Ulzo::DialogServices {

GlyphIconEngine::GlyphIconEngine(std::shared_ptr<const StreamGeometry> geometry, ColorForMode color)
    : geometry_(std::move(geometry)), color_(std::move(color)) {}

GlyphIconEngine::ColorForMode GlyphIconEngine::ThemeColors(QString colorKey, QString disabledColorKey,
                                                           QString activeColorKey) {
    // The keys are captured by value because the callback outlives this call. An empty active key
    // means the normal colour is used for that mode too; selected icons always use the normal one.
    return [colorKey = std::move(colorKey), disabledColorKey = std::move(disabledColorKey),
            activeColorKey = std::move(activeColorKey)](QIcon::Mode mode) {
        const bool disabled = mode == QIcon::Disabled;
        const QColor fallback =
            QGuiApplication::palette().color(disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
        const QString& key = disabled                                             ? disabledColorKey
                             : mode == QIcon::Active && !activeColorKey.isEmpty() ? activeColorKey
                                                                                  : colorKey;
        return Ulzo::Controls::ThemeResources::Instance().ColorOr(key, fallback);
    };
}

void GlyphIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    const QPainterPath& path = geometry_->Path();
    const QRectF bounds = path.boundingRect();
    // A path without width or height would divide by zero in the scale below.
    if (bounds.width() <= 0 || bounds.height() <= 0 || rect.isEmpty()) return;
    // The smaller ratio keeps the proportions. Bounds of 20 by 10 at (2, 4) in a 40 by 40
    // rectangle at the origin give scale 2 and a translation of (-4, 2), so the shape fills x 0 to
    // 40 and y 10 to 30.
    const double scale = std::min(rect.width() / bounds.width(), rect.height() / bounds.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.x() + (rect.width() - bounds.width() * scale) / 2 - bounds.x() * scale,
                       rect.y() + (rect.height() - bounds.height() * scale) / 2 - bounds.y() * scale);
    painter->scale(scale, scale);
    painter->fillPath(path, color_(mode));
    painter->restore();
}

QPixmap GlyphIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap pixmap(size);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

// The copy shares the geometry, which is held as const.
QIconEngine* GlyphIconEngine::clone() const { return new GlyphIconEngine(geometry_, color_); }

QString GlyphIconEngine::key() const { return QStringLiteral("UlzoGlyph"); }

}  // namespace Ulzo::DialogServices
