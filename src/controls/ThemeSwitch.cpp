#include "controls/ThemeSwitch.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "controls/ColorMix.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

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

// The switch just clicked recolours with the rest of the window, at once (the
// base skips the transition on a change of theme).
ThemeSwitch::ThemeSwitch(QWidget* parent) : TransitioningButton(TransitionMilliseconds, parent) {
    setCheckable(true);
    SetStyleClasses(this, QStringLiteral("themeSwitch"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ThemeSwitch::sizeHint() const { return TrackSize; }

QSize ThemeSwitch::minimumSizeHint() const { return TrackSize; }

// Hover and disabled recolour outline and icon alike; disabled wins.
QColor ThemeSwitch::TargetColor() const {
    const auto& resources = ThemeResources::Instance();
    if (!isEnabled())
        return resources.ColorOr(QStringLiteral("ControlFillColorDisabled"),
                                 palette().color(QPalette::Disabled, QPalette::Mid));
    if (IsPointerOver())
        return resources.ColorOr(QStringLiteral("TextFillColorPrimary"), palette().color(QPalette::WindowText));
    return resources.ColorOr(QStringLiteral("SystemChromeGrayColor"), palette().color(QPalette::Mid));
}

QColor ThemeSwitch::ShownColor() const {
    if (!IsTransitionRunning()) return TargetColor();
    return MixColors(from_, TargetColor(), TransitionProgress());
}

void ThemeSwitch::HoldShownLook() { from_ = ShownColor(); }

// The check state alone picks the icon, at once.
void ThemeSwitch::paintEvent(QPaintEvent*) {
    const QColor color = ShownColor();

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

}  // namespace Ulzo::Controls
