/*
 * Keeps two resource keys and resolves them at each paint, so the setters and the theme handler
 * need only request a repaint. No shape or colour is cached that could go stale.
 */
#include "dialog_services/PathIcon.h"

#include <QPainter>
#include <algorithm>

#include "dialog_services/ApplicationResources.h"
#include "dialog_services/WindowResources.h"

namespace Ulzo::DialogServices {

PathIcon::PathIcon(QWidget* parent) : QWidget(parent) {
    connect(&ApplicationResources::Instance(), &ApplicationResources::ActualThemeVariantChanged, this,
            [this] { update(); });
}

void PathIcon::SetGeometryKey(const QString& key) {
    geometryKey_ = key;
    update();
}

void PathIcon::SetForegroundKey(const QString& key) {
    foregroundKey_ = key;
    update();
}

bool PathIcon::HasGeometry() const {
    const StreamGeometry* geometry = AsGeometry(WindowResources::Find(this, geometryKey_.toStdString()));
    // Path parses the data if that has not happened yet, so unreadable data counts as no geometry
    // here.
    return geometry && !geometry->Path().isEmpty();
}

void PathIcon::paintEvent(QPaintEvent*) {
    const StreamGeometry* geometry = AsGeometry(WindowResources::Find(this, geometryKey_.toStdString()));
    if (!geometry) return;
    const QRectF bounds = geometry->Path().boundingRect();
    // A shape without extent would divide by zero in the scale below.
    if (bounds.width() <= 0 || bounds.height() <= 0) return;
    const QColor color = AsColor(WindowResources::Find(this, foregroundKey_.toStdString()))
                             .value_or(palette().color(QPalette::WindowText));
    const double scale = std::min(width() / bounds.width(), height() / bounds.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The translation comes before the scaling so that it stays in widget pixels. For a 20 by 20
    // widget and a 10 by 5 shape starting at x = 4, the scale is 2 and the x shift is 0 - 8.
    painter.translate((width() - bounds.width() * scale) / 2 - bounds.x() * scale,
                      (height() - bounds.height() * scale) / 2 - bounds.y() * scale);
    painter.scale(scale, scale);
    painter.fillPath(geometry->Path(), color);
}

}  // namespace Ulzo::DialogServices
