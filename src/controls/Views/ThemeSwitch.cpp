#include "Vantel/Controls/Views/ThemeSwitch.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "Vantel/Controls/Views/ThemeResources.h"
#include "Vantel/Controls/Views/WidgetMarkers.h"

namespace Vantel::Controls::Views {

namespace {

constexpr QSize TrackSize(40, 20);
constexpr double KnobInset = 3;

void DrawMoon(QPainter& painter, const QRectF& box) {
    QPainterPath disc;
    disc.addEllipse(box);
    QPainterPath bite;
    bite.addEllipse(box.translated(box.width() * 0.35, -box.height() * 0.2));
    painter.drawPath(disc.subtracted(bite));
}

void DrawSun(QPainter& painter, const QRectF& box, const QColor& color) {
    const QPointF centre = box.center();
    const double radius = box.width() / 2;
    painter.drawEllipse(centre, radius * 0.45, radius * 0.45);
    painter.setPen(QPen(color, std::max(1.0, radius * 0.15), Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * M_PI / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * radius * 0.65, centre + direction * radius);
    }
}

}  // namespace

ThemeSwitch::ThemeSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    SetStyleClasses(this, QStringLiteral("themeSwitch"));
    setAttribute(Qt::WA_Hover);
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, qOverload<>(&QWidget::update));
}

QSize ThemeSwitch::sizeHint() const { return TrackSize; }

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

void ThemeSwitch::paintEvent(QPaintEvent*) {
    const auto& resources = ThemeResources::Instance();
    const QColor normal = resources.ColorOr(QStringLiteral("SystemChromeGrayColor"), palette().color(QPalette::Mid));
    QColor accent = normal;
    if (!isEnabled()) {
        accent = resources.ColorOr(QStringLiteral("ControlFillColorDisabled"), palette().color(QPalette::Disabled, QPalette::Mid));
    } else if (pointerOver_) {
        accent = resources.ColorOr(QStringLiteral("TextFillColorPrimary"), palette().color(QPalette::WindowText));
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(accent, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const double knobSize = track.height() - 2 * KnobInset;
    const double knobLeft = isChecked() ? track.right() - KnobInset - knobSize : track.left() + KnobInset;
    const QRectF knob(knobLeft, track.top() + KnobInset, knobSize, knobSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    if (isChecked()) {
        DrawSun(painter, knob, accent);
    } else {
        DrawMoon(painter, knob);
    }
}

}  // namespace Vantel::Controls::Views
