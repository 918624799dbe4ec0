/*
 * Draws the calendar's header buttons and lays them out in a row. A press or release on a chevron
 * button starts a short animation that changes the button's scale and asks for a repaint; the
 * paint handler applies that scale to everything it draws. Theme colours are looked up during
 * painting and never stored, so a repaint is enough after a theme switch. The header creates and
 * places its buttons but connects none of their clicks, which is left to whoever uses its
 * accessors.
 */
#include "CalendarHeader.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "Vantel/Controls/Views/ThemeResources.h"

namespace Vantel::Controls::Input {

namespace {

QColor Key(const char* key, const QColor& fallback) {
    return Views::ThemeResources::Instance().ColorOr(QString::fromLatin1(key), fallback);
}

constexpr double FieldRadius = 5;
constexpr double PressedScale = 0.95;
constexpr int ScaleMilliseconds = 75;
constexpr int TitleIndent = 12;

// An open chevron 18 by 9, drawn with a 1.5 stroke.
QPainterPath ChevronPath(CalendarHeaderButton::Glyph glyph) {
    QPainterPath path;
    // Y grows downwards, so the point at height 0 is the top.
    if (glyph == CalendarHeaderButton::Glyph::Up) {
        path.moveTo(0, 9);
        path.lineTo(9, 0);
        path.lineTo(18, 9);
    } else {
        path.moveTo(0, 0);
        path.lineTo(9, 9);
        path.lineTo(18, 0);
    }
    return path;
}

}  // namespace

CalendarHeaderButton::CalendarHeaderButton(Glyph glyph, QWidget* parent)
    : QAbstractButton(parent), glyph_(glyph), scaleAnimation_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_Hover);
    // The calendar keeps the keyboard; the header is for the pointer.
    setFocusPolicy(Qt::NoFocus);
    // The width may grow so that the header's stretch factors can share out the row, while the
    // height stays at the hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scaleAnimation_->setDuration(ScaleMilliseconds);
    scaleAnimation_->setEasingCurve(QEasingCurve::OutSine);
    connect(scaleAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        scale_ = value.toDouble();
        update();
    });
    // The title button gets no connections, so its scale stays 1 and long text does not shift
    // under a press.
    if (glyph_ != Glyph::None) {
        connect(this, &QAbstractButton::pressed, this, [this] { AnimateScaleTo(PressedScale); });
        connect(this, &QAbstractButton::released, this, [this] { AnimateScaleTo(1); });
    }
    connect(&Views::ThemeResources::Instance(), &Views::ThemeResources::Changed, this, qOverload<>(&QWidget::update));
}

void CalendarHeaderButton::AnimateScaleTo(double target) {
    // The new run begins at the current scale, so a quick click that has only reached 0.97 grows
    // back from there.
    scaleAnimation_->stop();
    // A hidden button has nothing to animate and takes the final scale at once, ready for when it
    // is next shown.
    if (!isVisible()) {
        scale_ = target;
        return;
    }
    scaleAnimation_->setStartValue(scale_);
    scaleAnimation_->setEndValue(target);
    scaleAnimation_->start();
}

QSize CalendarHeaderButton::sizeHint() const {
    if (glyph_ != Glyph::None) return {30, CalendarHeader::Height};
    // The indent counts on both sides: a title 80 pixels wide asks for 104.
    return {fontMetrics().horizontalAdvance(text()) + 2 * TitleIndent, CalendarHeader::Height};
}

void CalendarHeaderButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    update();
}

void CalendarHeaderButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

void CalendarHeaderButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    // Moving the centre to the origin and back makes the button shrink towards its middle. At 0.95
    // a button 40 wide draws 38 wide, one pixel in from either side; scaling alone would pull it
    // to the top left corner.
    painter.translate(centre);
    painter.scale(scale_, scale_);
    painter.translate(-centre);

    const QRectF field = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A disabled button shows no field, even under the pointer. The pressed colour takes
    // precedence, since a pressed button is usually hovered too.
    if (isEnabled() && (isDown() || underMouse())) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? Key("ControlFillColorTertiary", Qt::lightGray)
                                  : Key("ControlFillColorSecondary", Qt::white));
        painter.drawRoundedRect(field, FieldRadius, FieldRadius);
    }
    const QColor ink = isEnabled() ? Key("TextFillColorPrimary", Qt::black) : Key("TextFillColorDisabled", Qt::gray);
    if (glyph_ == Glyph::None) {
        painter.setPen(ink);
        // The field already starts one pixel in, so the remaining 11 put the text 12 from the
        // button's edge.
        painter.drawText(field.adjusted(TitleIndent - 1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
        return;
    }
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The path's box runs from 0,0 to 18,9, so taking off half of it centres the chevron on the
    // button.
    painter.drawPath(ChevronPath(glyph_).translated(centre - QPointF(9, 4.5)));
}

CalendarHeader::CalendarHeader(QWidget* parent)
    : QWidget(parent),
      header_(new CalendarHeaderButton(CalendarHeaderButton::Glyph::None, this)),
      previous_(new CalendarHeaderButton(CalendarHeaderButton::Glyph::Up, this)),
      next_(new CalendarHeaderButton(CalendarHeaderButton::Glyph::Down, this)) {
    header_->setObjectName(QStringLiteral("PART_HeaderButton"));
    previous_->setObjectName(QStringLiteral("PART_PreviousButton"));
    previous_->setToolTip(tr("Previous"));
    next_->setObjectName(QStringLiteral("PART_NextButton"));
    next_->setToolTip(tr("Next"));
    // The same height the buttons give as their hint, so they fill the row.
    setFixedHeight(Height);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The title takes five sevenths of the width and each chevron one: a header 280 wide gives
    // about 200, 40 and 40.
    layout->addWidget(header_, 5);
    layout->addWidget(previous_, 1);
    layout->addWidget(next_, 1);
}

}  // namespace Vantel::Controls::Input
