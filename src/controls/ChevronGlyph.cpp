/*
 * Draws the chevron as a filled outline and turns it into icons through a pixmap. The colour is
 * read when an icon is made, so an icon already handed out does not follow a theme change and must
 * be requested again.
 */
#include "controls/ChevronGlyph.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>

#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

QPainterPath ChevronGlyph::RightPath() {
    constexpr double Stroke = 1.5;
    QPainterPath path;
    // The outline runs along the outer edge to the tip at (7, 6) and returns through the inner
    // corner at (5.5, 6).
    path.addPolygon(QPolygonF({{0, 0}, {Stroke, 0}, {Width, Height / 2}, {Stroke, Height}, {0, Height},
                               {Width - Stroke, Height / 2}, {0, 0}}));
    return path;
}

namespace {

QPixmap RightPixmap() {
    const QColor color = ThemeResources::Instance().ColorOr(QStringLiteral("TextFillColorPrimary"),
                                                             QGuiApplication::palette().color(QPalette::WindowText));
    constexpr int Scale = 2;
    QPixmap pixmap(static_cast<int>(ChevronGlyph::Width) * Scale, static_cast<int>(ChevronGlyph::Height) * Scale);
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is changed and returned.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Scale, Scale);
        painter.fillPath(ChevronGlyph::RightPath(), color);
    }
    // The 14 by 24 pixels now count as 7 by 12 units, sharp on dense screens.
    pixmap.setDevicePixelRatio(Scale);
    return pixmap;
}

}  // namespace

QIcon ChevronGlyph::RightIcon() { return QIcon(RightPixmap()); }

QIcon ChevronGlyph::RightButtonIcon() {
    const QPixmap pixmap = RightPixmap();
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

}  // namespace Ulzo::Controls
