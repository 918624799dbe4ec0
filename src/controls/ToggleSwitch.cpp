/*
 * Paints a switch as a track, a sliding knob and an optional label, moving between whole looks
 * instead of single colours. TargetLook works out the look for the present state, from_ holds the
 * look a transition starts from, and DisplayedLook mixes the two by the transition's progress.
 * HoldShownLook stores the mixture on screen, so a change in mid-transition can go on from there
 * without a jump. The target is worked out afresh at each paint, so anything that alters it must
 * also start or skip a transition, as the handlers for toggling, focus and style class do.
 */
#include "controls/ToggleSwitch.h"

#include <QDynamicPropertyChangeEvent>
#include <QPainter>

#include "controls/ColorMix.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

namespace {

constexpr QSize TrackSize(40, 20);
constexpr double KnobDiameter = 12;
constexpr int TextSpacing = 8;
constexpr int MinimumHeight = 24;

}  // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : TransitioningButton(TransitionMilliseconds, parent) {
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, &ToggleSwitch::StartTransition);
    // Gives from_ a real look from the outset, in place of default colours.
    from_ = TargetLook();
}

// Without text the spacing goes too: the width is 40, while a text 30 wide makes 40 + 8 + 30 = 78.
QSize ToggleSwitch::sizeHint() const {
    const int textWidth = text().isEmpty() ? 0 : TextSpacing + fontMetrics().horizontalAdvance(text());
    return {TrackSize.width() + textWidth, std::max(MinimumHeight, fontMetrics().height())};
}

QSize ToggleSwitch::minimumSizeHint() const { return sizeHint(); }

// Centres the track vertically: in a height of 24 its top lies at 2.
QRect ToggleSwitch::TrackRect() const { return {QPoint(0, (height() - TrackSize.height()) / 2), TrackSize}; }

// The flat look follows hover, focus and enabled state the way the entry
// fields do; disabled wins over focus, focus over pointer-over. Only the knob
// tells on from off.
ToggleSwitch::Look ToggleSwitch::TargetLook() const {
    const bool on = isChecked();
    Look look;
    look.KnobTravel = on ? 1 : 0;
    if (!HasStyleClass(this, QString::fromLatin1(FlatClass))) {
        const QColor accent = ThemeColorOr("SystemAccentColor", palette().color(QPalette::Highlight));
        const QColor secondary = ThemeColorOr("TextFillColorSecondary", palette().color(QPalette::WindowText));
        const QColor disabled =
            ThemeColorOr("ControlStrokeColorDisabled", palette().color(QPalette::Disabled, QPalette::Mid));
        // Off, the track is hollow and only its outline shows; on, fill and outline share one
        // colour.
        look.TrackFill = on ? (isEnabled() ? accent : disabled) : QColor(Qt::transparent);
        look.TrackStroke = isEnabled() ? (on ? accent : secondary) : disabled;
        look.Knob = on ? QColor(Qt::white) : (isEnabled() ? secondary : disabled);
        return look;
    }
    const QPalette& colors = palette();
    // Returns early, so neither focus nor the pointer affects a disabled switch.
    if (!isEnabled()) {
        look.TrackFill = ThemeColorOr("ControlFillColorDisabled", colors.color(QPalette::Disabled, QPalette::Button));
        look.TrackStroke = ThemeColorOr("ControlStrokeColorDisabled", colors.color(QPalette::Disabled, QPalette::Mid));
        look.Knob = ThemeColorOr("GlyphDisabledColor", colors.color(QPalette::Disabled, QPalette::Mid));
        return look;
    }
    const bool over = IsPointerOver();
    if (hasFocus()) {
        look.TrackFill = ThemeColorOr("ControlFillColorDefault", colors.color(QPalette::Button));
        look.TrackStroke = ThemeColorOr("SystemAccentColor", colors.color(QPalette::Highlight));
        look.TrackStrokeWidth = 1.5;
    } else {
        look.TrackFill = ThemeColorOr(over ? "ControlFillColorSecondary" : "ControlFillColorDefault",
                                      colors.color(QPalette::Button));
        look.TrackStroke = ThemeColorOr(over ? "ControlStrokeColorSecondary" : "ControlStrokeColorDefault",
                                        colors.color(QPalette::Mid));
    }
    // The pointer still changes the knob while the switch has focus, though the track then ignores
    // it.
    const char* knob = on ? (over ? "TextFillColorSecondary" : "ControlStrokeColorSecondary")
                          : (over ? "TextFillColorTertiary" : "ControlStrokeColorDefault");
    look.Knob = ThemeColorOr(knob, colors.color(QPalette::WindowText));
    return look;
}

ToggleSwitch::Look ToggleSwitch::DisplayedLook() const {
    const Look to = TargetLook();
    if (!IsTransitionRunning()) return to;
    const double progress = TransitionProgress();
    Look look;
    look.TrackFill = MixColors(from_.TrackFill, to.TrackFill, progress);
    look.TrackStroke = MixColors(from_.TrackStroke, to.TrackStroke, progress);
    look.TrackStrokeWidth = to.TrackStrokeWidth;  // the outline's width changes at once
    look.Knob = MixColors(from_.Knob, to.Knob, progress);
    // Starts from the travel held in from_, which may lie between the ends: turned back at 0.4,
    // the knob is at 0.4 + (0 - 0.4) * 0.5 = 0.2 halfway through.
    look.KnobTravel = from_.KnobTravel + (to.KnobTravel - from_.KnobTravel) * progress;
    return look;
}

void ToggleSwitch::HoldShownLook() { from_ = DisplayedLook(); }

void ToggleSwitch::paintEvent(QPaintEvent*) {
    const Look look = DisplayedLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the stroke falls outside the path, so a width of 1.5 takes 0.75 off each side and the
    // outline stays within the 40 by 20 track.
    const double inset = look.TrackStrokeWidth / 2;
    const QRectF track = QRectF(TrackRect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(look.TrackStroke, look.TrackStrokeWidth));
    painter.setBrush(look.TrackFill);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const double reach = TrackSize.height() / 2.0;
    // The knob's centre keeps half the track's height from either end: x runs from 10 when off to
    // 10 + 20 = 30 when on.
    const double x = TrackRect().left() + reach + (TrackSize.width() - 2 * reach) * look.KnobTravel;
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.Knob);
    // The centre is taken in floating point because QRect::center() rounds to a whole pixel, which
    // would set the knob half a pixel or more too high.
    painter.drawEllipse(QPointF(x, QRectF(TrackRect()).center().y()), KnobDiameter / 2, KnobDiameter / 2);

    if (text().isEmpty()) return;
    // The label isn't part of the look, so its colour doesn't blend.
    const QColor foreground = ThemeColorOr("TextFillColorPrimary", palette().color(QPalette::WindowText));
    painter.setPen(foreground);
    painter.drawText(rect().adjusted(TrackSize.width() + TextSpacing, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     text());
}

void ToggleSwitch::focusInEvent(QFocusEvent* event) {
    // The base class handles the focus change first; the transition then leads to the look for the
    // new focus state.
    QAbstractButton::focusInEvent(event);
    StartTransition();
}

void ToggleSwitch::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    StartTransition();
}

bool ToggleSwitch::event(QEvent* event) {
    const bool handled = QAbstractButton::event(event);
    // The "class" property selects between the flat and the standard look. Setting it is a
    // restyling and not a change of state, so the new look shows without a blend.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "class")
        SkipTransition();
    return handled;
}

// The whole rectangle takes clicks, so the label toggles the switch as the track does.
bool ToggleSwitch::hitButton(const QPoint& position) const { return rect().contains(position); }

}  // namespace Ulzo::Controls
