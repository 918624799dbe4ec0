/*
 * Draws a status as a round lamp and fades between the colours of its states. The check state
 * holds the status, while from_ and to_ hold the two ends of the colour fade, so both must change
 * together through SetStatus. The animation merely runs a progress value from 0 to 1; each step
 * asks for a repaint, and paintEvent takes the blended colours from DisplayedColors. The shapes
 * are painted from the body outwards to the rim, then the glow and the highlight go on top.
 */
#include "controls/StatusLamp.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>
#include <utility>

namespace Ulzo::Controls {

namespace {

// Position i belongs to colour i of Colors::Filling, and likewise for the flare below, so the
// array lengths must stay equal.
constexpr std::array<double, 3> FillingStops{0.0, 0.2, 1.0};
constexpr std::array<double, 5> FlareStops{0.0, 0.4, 0.5, 0.6, 1.0};

QColor Argb(QRgb value) { return QColor::fromRgba(value); }

// Mixes each channel linearly, t running from 0 (a) to 1 (b). Half way from amber FFA500 to green
// 008000, red is 127.5, rounded to 128, and green 146.5, rounded to 147.
QColor Blend(const QColor& a, const QColor& b, double t) {
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), mix(a.alpha(), b.alpha()));
}

// Points of the highlight gradient in the coordinates of its box.
std::pair<QPointF, QPointF> FlarePoints(const StatusLamp::Colors& colors, const QRectF& box) {
    // The red state's points lie one unit apart, so in an 18-unit lamp its gradient runs from x =
    // 3.5 to 4.5. Beyond the end point a gradient carries on with its last colour, which fills the
    // rest of the highlight.
    if (colors.FlareInUnits) return {box.topLeft() + colors.FlareStart, box.topLeft() + colors.FlareEnd};
    auto at = [&box](const QPointF& fraction) {
        return QPointF(box.left() + fraction.x() * box.width(), box.top() + fraction.y() * box.height());
    };
    return {at(colors.FlareStart), at(colors.FlareEnd)};
}

QRectF Inset(const QRectF& rect, double margin) { return rect.adjusted(margin, margin, -margin, -margin); }

// A stroke lies inside its ellipse's box, as the lamp's shapes are laid out.
void StrokeEllipse(QPainter& painter, const QRectF& box, const QColor& color, double thickness) {
    painter.setPen(QPen(color, thickness));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so half of the stroke falls outside the ellipse drawn.
    painter.drawEllipse(Inset(box, thickness / 2));
}

// Three box-blur passes approximate a Gaussian of the given radius.
void Blur(QImage& image, int radius) {
    const int passes = 3;
    // A radius of 3 gives 1 here: each pass averages three neighbouring pixels, first down the
    // columns and then along the rows.
    const int boxRadius = std::max(1, radius / passes);
    const int width = image.width();
    const int height = image.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            // Read from a copy, or pixels already averaged would feed into their neighbours.
            const QImage source = image.copy();
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    int sum[4] = {0, 0, 0, 0};
                    int samples = 0;
                    for (int d = -boxRadius; d <= boxRadius; ++d) {
                        const int sx = horizontal ? x + d : x;
                        const int sy = horizontal ? y : y + d;
                        if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                        const QRgb pixel = source.pixel(sx, sy);
                        sum[0] += qRed(pixel);
                        sum[1] += qGreen(pixel);
                        sum[2] += qBlue(pixel);
                        sum[3] += qAlpha(pixel);
                        ++samples;
                    }
                    // Dividing by the samples actually taken keeps the edges from fading: with a
                    // box radius of 1 an edge pixel averages two. The count is at least 1, since d
                    // = 0 is always inside the image.
                    image.setPixel(x, y, qRgba(sum[0] / samples, sum[1] / samples, sum[2] / samples, sum[3] / samples));
                }
            }
        }
    }
}

}  // namespace

StatusLamp::StatusLamp(QWidget* parent) : QCheckBox(parent), transition_(new QVariantAnimation(this)) {
    setTristate(true);
    // Matches the amber colours below and makes Status() empty from the start.
    setCheckState(Qt::PartiallyChecked);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    from_ = to_ = ColorsFor(std::nullopt);
    transition_->setStartValue(0.0);
    transition_->setEndValue(1.0);
    transition_->setDuration(TransitionMilliseconds);
    connect(transition_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

// The values are matched to the fields of Colors by position. The two points and the two flags at
// the end share their types, so swapping such fields would still compile and change the drawing.
StatusLamp::Colors StatusLamp::ColorsFor(std::optional<bool> status) {
    if (!status) {
        return {{Argb(0xFFFFA500), Argb(0xFFFFA500), Argb(0xFFFFF1BD)},
                {Argb(0xFFFFA500), Argb(0xFFFFA500), Argb(0xFFFFF6D5), Argb(0xFFFFEA97), Argb(0xFFFFCC00)},
                QPointF(0, 0.5), QPointF(1, 0.5), false, false};
    }
    if (*status) {
        return {{Argb(0xFF008000), Argb(0xFF008000), Argb(0xFF98FB98)},
                {Argb(0xFF008000), Argb(0xFF98FB98), Argb(0xFF98FB98), Argb(0xFF98FB98), Argb(0xFF008000)},
                QPointF(0, 0.5), QPointF(1, 0.5), false, false};
    }
    return {{Argb(0xFFFF0000), Argb(0xFFEA6038), Argb(0xFFFDEACA)},
            {Argb(0xEEF0906A), Argb(0xEEFEFCDD), Argb(0xFFFEFCDD), Argb(0xEEFEFCDD), Argb(0xEEF0906A)},
            QPointF(0, 0), QPointF(1, 0), true, true};
}

std::optional<bool> StatusLamp::Status() const {
    switch (checkState()) {
    case Qt::Checked:
        return true;
    case Qt::Unchecked:
        return false;
    default:
        return std::nullopt;
    }
}

void StatusLamp::SetStatus(std::optional<bool> status) {
    if (status == Status()) return;
    // Must come before to_ changes and the animation stops, as it blends with both. A change half
    // way from amber to green thus sets out from the mixed colour instead of jumping.
    from_ = DisplayedColors();
    to_ = ColorsFor(status);
    setCheckState(!status ? Qt::PartiallyChecked : (*status ? Qt::Checked : Qt::Unchecked));
    // Starting an animation that is already running does nothing, so it is stopped first to begin
    // again at 0.
    transition_->stop();
    transition_->start();
}

bool StatusLamp::IsTransitionRunning() const { return transition_->state() == QAbstractAnimation::Running; }

StatusLamp::Colors StatusLamp::DisplayedColors() const {
    if (!IsTransitionRunning()) return to_;
    const double t = transition_->currentValue().toDouble();
    // Only the colours blend; the highlight's points and the two flags are those of the new state
    // from the first frame.
    Colors colors = to_;
    for (std::size_t i = 0; i < colors.Filling.size(); ++i) colors.Filling[i] = Blend(from_.Filling[i], to_.Filling[i], t);
    for (std::size_t i = 0; i < colors.Flare.size(); ++i) colors.Flare[i] = Blend(from_.Flare[i], to_.Flare[i], t);
    return colors;
}

bool StatusLamp::hitButton(const QPoint&) const { return false; }

void StatusLamp::nextCheckState() {}

void StatusLamp::paintEvent(QPaintEvent*) {
    // The lamp is the largest centred square: a 40 by 18 widget puts it at x = 11.
    const double size = std::min(width(), height());
    const QRectF lamp((width() - size) / 2, (height() - size) / 2, size, size);
    const Colors colors = DisplayedColors();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Body.
    const QRectF filling = Inset(lamp, 1.5);
    QLinearGradient body(filling.topLeft(), filling.bottomLeft());
    for (std::size_t i = 0; i < FillingStops.size(); ++i) body.setColorAt(FillingStops[i], colors.Filling[i]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    // Reaches under the middle of the dark ring drawn next, so no gap shows between them. Measured
    // inwards from the lamp's edge, the rim takes 0 to 1.5, the ring 1.5 to 3, and the highlight
    // starts at 3.5.
    painter.drawEllipse(Inset(filling, 0.75));
    StrokeEllipse(painter, filling, Argb(0xFF0A0C0D), 1.5);

    // Rim.
    StrokeEllipse(painter, lamp, Argb(0xFF6A6E71), 1.5);

    // Red glow of the off state.
    if (to_.Bloom) {
        QImage glow(lamp.size().toSize() + QSize(1, 1), QImage::Format_ARGB32);
        glow.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the blur works on the image's pixels.
            QPainter glowPainter(&glow);
            glowPainter.setRenderHint(QPainter::Antialiasing);
            StrokeEllipse(glowPainter, Inset(QRectF(QPointF(0, 0), lamp.size()), 2.5), Argb(0xFFFF3700), 1.0);
        }
        Blur(glow, 3);
        painter.drawImage(lamp.topLeft(), glow);
    }

    // Highlight on the upper part, faded out towards the middle.
    const QRectF flareBox = Inset(lamp, 3.5);
    // Nothing is left for the highlight in a lamp of 7 units or less.
    if (flareBox.width() > 0 && flareBox.height() > 0) {
        // Drawn in an image of its own because the mask below cuts away what is already painted;
        // on the widget it would take the body with it.
        QImage flare(lamp.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        flare.fill(Qt::transparent);
        const QRectF localBox = flareBox.translated(-lamp.topLeft());
        {
            QPainter flarePainter(&flare);
            flarePainter.setRenderHint(QPainter::Antialiasing);
            const auto [start, end] = FlarePoints(colors, localBox);
            QLinearGradient highlight(start, end);
            for (std::size_t i = 0; i < FlareStops.size(); ++i) highlight.setColorAt(FlareStops[i], colors.Flare[i]);
            flarePainter.setPen(Qt::NoPen);
            flarePainter.setBrush(highlight);
            flarePainter.drawEllipse(localBox);

            // Only the mask's alpha counts: A9 keeps about 66 % of the highlight, 35 about 21 %,
            // and from 40.2 % of the height down nothing remains.
            QLinearGradient mask(QPointF(localBox.center().x(), localBox.top()),
                                 QPointF(localBox.center().x(), localBox.bottom()));
            mask.setColorAt(0.0, Argb(0xFFFFFFFF));
            mask.setColorAt(0.076, Argb(0xA9A9A9A9));
            mask.setColorAt(0.275, Argb(0x35353535));
            mask.setColorAt(0.402, Argb(0x00000000));
            flarePainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            flarePainter.fillRect(QRectF(QPointF(0, 0), flare.size()), mask);
        }
        painter.drawImage(lamp.topLeft(), flare);
    }
}

}  // namespace Ulzo::Controls
