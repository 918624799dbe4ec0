#include "Vantel/Controls/Views/ThemeSwitch.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Vantel/Controls/Views/ThemeResources.h"
#include "Vantel/Controls/Views/WidgetMarkers.h"

namespace Vantel::Controls::Views {

namespace {

constexpr QSize TrackSize(36, 23);
constexpr double TrackStroke = 1.5;
constexpr double TrackCornerRadius = 5;
constexpr double IconSize = 16;

// The icons are drawn in a 158-unit box (the sun's long rays touch its
// edge) and scaled uniformly into the icon square.
constexpr double IconUnits = 158;
constexpr double DiscRadius = 46.07;
constexpr double RayWidth = 10.7;

QPainterPath Moon() {
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), IconUnits / 2, IconUnits / 2);
    return disc;
}

QPainterPath Sun() {
    QPainterPath sun;
    sun.addEllipse(QPointF(0, 0), DiscRadius, DiscRadius);
    for (int ray = 0; ray < 16; ++ray) {
        const bool longRay = ray % 2 == 0;
        const double from = longRay ? 49 : 50;
        const double to = longRay ? 79 : 69;
        QPainterPath bar;
        bar.addRoundedRect(QRectF(from, -RayWidth / 2, to - from, RayWidth), RayWidth / 2, RayWidth / 2);
        sun.addPath(QTransform().rotate(ray * 22.5).map(bar));
    }
    return sun.simplified();
}

}  // namespace

ThemeSwitch::ThemeSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    SetStyleClasses(this, QStringLiteral("themeSwitch"));
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, qOverload<>(&QWidget::update));
}

QSize ThemeSwitch::sizeHint() const { return TrackSize; }

QSize ThemeSwitch::minimumSizeHint() const { return TrackSize; }

void ThemeSwitch::enterEvent(QEnterEvent* event) {
    pointerOver_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ThemeSwitch::leaveEvent(QEvent* event) {
    pointerOver_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// Only the outline and the icon change with the state: hover and disabled
// recolour both, the check state alone picks the icon.
void ThemeSwitch::paintEvent(QPaintEvent*) {
    const auto& resources = ThemeResources::Instance();
    QColor color = resources.ColorOr(QStringLiteral("SystemChromeGrayColor"), palette().color(QPalette::Mid));
    if (!isEnabled()) {
        color = resources.ColorOr(QStringLiteral("ControlFillColorDisabled"),
                                  palette().color(QPalette::Disabled, QPalette::Mid));
    } else if (pointerOver_) {
        color = resources.ColorOr(QStringLiteral("TextFillColorPrimary"), palette().color(QPalette::WindowText));
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track =
        QRectF(QPointF(0, 0), TrackSize).adjusted(TrackStroke / 2, TrackStroke / 2, -TrackStroke / 2, -TrackStroke / 2);
    painter.setPen(QPen(color, TrackStroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(track, TrackCornerRadius, TrackCornerRadius);

    // The icon's centre sits on the middle of a pixel: the sun's rays are
    // about a pixel wide, and the upright and level ones then fill whole
    // pixels instead of blurring over two, so the sun reads as a sun.
    const QPointF centre(std::floor(TrackSize.width() / 2.0) + 0.5, std::floor(TrackSize.height() / 2.0) + 0.5);
    const double scale = IconSize / IconUnits;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(
        QTransform().translate(centre.x(), centre.y()).scale(scale, scale).map(isChecked() ? Sun() : Moon()));
}

}  // namespace Vantel::Controls::Views
