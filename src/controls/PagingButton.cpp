/*
 * Draws a flat button from its current state: the pointer, a press, the theme and the press
 * animation change that state or ask for a repaint, and paintEvent works out the look afresh.
 * Pressing and releasing a glyph button drive scale_ through one shared animation, and the painter
 * applies it about the button's centre. Colours are looked up by key at each paint, so a theme
 * change needs no more than an update.
 */
#include "PagingButton.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {

QColor Key(const QString& key, const QColor& fallback) { return ThemeResources::Instance().ColorOr(key, fallback); }

constexpr double FieldRadius = 5;
constexpr double PressedScale = 0.95;
constexpr int ScaleMilliseconds = 75;
constexpr int TitleIndent = 12;
constexpr double Stroke = 1.5;

// The glyphs, each centred on the origin: open chevrons 18 by 9, a check
// mark and a cross about 12 across.
QPainterPath GlyphPath(PagingButton::Glyph glyph) {
    QPainterPath path;
    switch (glyph) {
        case PagingButton::Glyph::Up:
            // The y axis points down, so the tip at -4.5 is the upper end.
            path.moveTo(-9, 4.5);
            path.lineTo(0, -4.5);
            path.lineTo(9, 4.5);
            break;
        case PagingButton::Glyph::Down:
            path.moveTo(-9, -4.5);
            path.lineTo(0, 4.5);
            path.lineTo(9, -4.5);
            break;
        case PagingButton::Glyph::Accept:
            path.moveTo(-6, 0.5);
            path.lineTo(-2, 4.5);
            path.lineTo(6, -4.5);
            break;
        case PagingButton::Glyph::Dismiss:
            path.moveTo(-5, -5);
            path.lineTo(5, 5);
            // Starts a separate stroke; a lineTo here would join the two arms of the cross down
            // the right side.
            path.moveTo(5, -5);
            path.lineTo(-5, 5);
            break;
        case PagingButton::Glyph::None:
            break;
    }
    return path;
}

}  // namespace

PagingButton::PagingButton(Glyph glyph, QWidget* parent)
    : QAbstractButton(parent), glyph_(glyph), scaleAnimation_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scaleAnimation_->setDuration(ScaleMilliseconds);
    scaleAnimation_->setEasingCurve(QEasingCurve::OutSine);
    connect(scaleAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        scale_ = value.toDouble();
        update();
    });
    // A title button gets no press animation, so its scale stays 1.
    if (glyph_ != Glyph::None) {
        connect(this, &QAbstractButton::pressed, this, [this] { AnimateScaleTo(PressedScale); });
        connect(this, &QAbstractButton::released, this, [this] { AnimateScaleTo(1); });
    }
    // With this as the receiver, the connection ends when the button is destroyed. The overload is
    // named because QWidget has several update methods.
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, qOverload<>(&QWidget::update));
}

void PagingButton::SetRestFieldKey(const QString& key) {
    restFieldKey_ = key;
    update();
}

void PagingButton::AnimateScaleTo(double target) {
    scaleAnimation_->stop();
    // A hidden button takes the final scale at once, so it is not caught in mid-animation when
    // shown again.
    if (!isVisible()) {
        scale_ = target;
        return;
    }
    // Starts from the scale reached so far: a release at 0.97, halfway into a press, grows back
    // from 0.97 without a jump.
    scaleAnimation_->setStartValue(scale_);
    scaleAnimation_->setEndValue(target);
    scaleAnimation_->start();
}

QSize PagingButton::sizeHint() const {
    constexpr int Height = 32;
    if (glyph_ != Glyph::None) return {30, Height};
    // A title 50 pixels wide asks for 74, with the indent on both sides.
    return {fontMetrics().horizontalAdvance(text()) + 2 * TitleIndent, Height};
}

void PagingButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    update();
}

void PagingButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

void PagingButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Filled before the scaling, so the rest field covers the whole button even while the rest
    // shrinks.
    if (!restFieldKey_.isEmpty()) painter.fillRect(rect(), Key(restFieldKey_, Qt::white));
    const QPointF centre = QRectF(rect()).center();
    // Moving the centre to the origin and back keeps it in place. In a button 30 wide at scale
    // 0.95, the left edge moves from 0 to 0.75 and the right edge from 30 to 29.25.
    painter.translate(centre);
    painter.scale(scale_, scale_);
    painter.translate(-centre);

    const QRectF field = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A disabled button shows no field, even under the pointer.
    if (isEnabled() && (isDown() || underMouse())) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? Key(QStringLiteral("ControlFillColorTertiary"), Qt::lightGray)
                                  : Key(QStringLiteral("ControlFillColorSecondary"), Qt::white));
        painter.drawRoundedRect(field, FieldRadius, FieldRadius);
    }
    const QColor ink = isEnabled() ? Key(QStringLiteral("TextFillColorPrimary"), Qt::black)
                                   : Key(QStringLiteral("TextFillColorDisabled"), Qt::gray);
    if (glyph_ == Glyph::None) {
        painter.setPen(ink);
        // The field already starts one pixel in, so one less here puts the title at exactly
        // TitleIndent.
        painter.drawText(field.adjusted(TitleIndent - 1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
        return;
    }
    PaintGlyph(painter, centre, ink);
}

void PagingButton::PaintGlyph(QPainter& painter, const QPointF& centre, const QColor& ink) const {
    painter.setPen(QPen(ink, Stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Clears the brush left from the field; with it, drawPath would fill the open chevron as if it
    // were closed.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(GlyphPath(glyph_).translated(centre));
}

}  // namespace Ulzo::Controls
