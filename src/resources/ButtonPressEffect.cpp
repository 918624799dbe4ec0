/*
 * Shrinks buttons while they are held down and fades them while disabled, through a graphics
 * effect on each button. A single application-wide event filter notices changes of the "class"
 * property and attaches, replaces or removes the effect by the look table. The effect then works
 * from its own painting: each draw compares the button's state with the current target and starts
 * an animation if they differ, and each animation step asks for the next draw.
 */
#include "ButtonPressEffect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>
#include <array>

#include "controls/WidgetMarkers.h"

namespace Ulzo::Resources {

namespace {

struct PressLook {
    const char* StyleClass;
    // A factor of the full size, applied about the button's centre.
    double PressedScale;
    // 1.0 means this effect leaves the disabled button unfaded.
    double DisabledOpacity;
};

// The compact buttons fade only their face, which is most of what they show.
constexpr std::array<PressLook, 9> Looks{{
    {"regularButton", 0.95, 0.9},
    {"repeatButton", 0.95, 0.9},
    {"runButton", 0.95, 0.9},
    {"toolbarButton", 0.95, 0.9},
    {"inlineButton", 0.93, 0.9},
    {"editButton", 0.95, 1.0},
    {"layoutButton", 0.95, 0.44},
    {"presetButton", 0.95, 0.5},
    {"textBoxButton", 0.95, 1.0},
}};

}  // namespace

ButtonPressEffect::ButtonPressEffect(QAbstractButton* button, double pressedScale, double disabledOpacity)
    : QGraphicsEffect(button),
      button_(button),
      pressedScale_(pressedScale),
      disabledOpacity_(disabledOpacity),
      scaling_(new QVariantAnimation(this)) {
    scaling_->setDuration(ScaleMilliseconds);
    scaling_->setEasingCurve(QEasingCurve::OutSine);
    // The repaint asked for here comes back through draw and FollowPress, which finds the target
    // unchanged and lets the animation run on.
    connect(scaling_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shownScale_ = value.toDouble();
        update();
    });
}

bool ButtonPressEffect::IsScaling() const { return scaling_->state() == QAbstractAnimation::Running; }

// A button goes down and up in more ways than its signals tell (a drag off
// the button lifts it silently, setDown says nothing), but every change
// repaints it, so the paint is where the press is followed.
void ButtonPressEffect::FollowPress() {
    const double target = button_ && button_->isDown() ? pressedScale_ : 1.0;
    // Without this return every animation frame would restart the animation it came from.
    if (target == targetScale_) return;
    targetScale_ = target;
    scaling_->stop();
    // Starts from the scale now on screen, so a change midway does not jump: a button released at
    // 0.97 grows from 0.97 to 1.0, again over the whole duration.
    scaling_->setStartValue(shownScale_);
    scaling_->setEndValue(target);
    scaling_->start();
}

void ButtonPressEffect::draw(QPainter* painter) {
    FollowPress();
    const bool scaled = shownScale_ != 1.0;
    const bool faded = button_ && !button_->isEnabled() && disabledOpacity_ < 1.0;
    // At rest the button is painted directly, without the detour through a pixmap.
    if (!scaled && !faded) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap face = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplied, so an opacity already set on the painter still counts.
    if (faded) painter->setOpacity(painter->opacity() * disabledOpacity_);
    if (scaled) {
        const QPointF centre = QRectF(offset, face.deviceIndependentSize()).center();
        // Moves the origin to the centre so the face shrinks evenly: at scale 0.95 a face 100 wide
        // loses 2.5 on each side.
        painter->translate(centre);
        painter->scale(shownScale_, shownScale_);
        painter->translate(-centre);
    }
    painter->drawPixmap(offset, face);
    painter->restore();
}

void ButtonPressEffects::Install() {
    static ButtonPressEffects* watcher = nullptr;
    // Returning without an application leaves the watcher unset, so a later call can still install
    // it.
    if (watcher || !qApp) return;
    watcher = new ButtonPressEffects(qApp);
    qApp->installEventFilter(watcher);
    // Buttons that took their class before the watch began.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) Apply(*button);
}

void ButtonPressEffects::Apply(QAbstractButton& button) {
    // With several known classes on a button, the first in table order decides.
    const auto look = std::ranges::find_if(Looks, [&button](const PressLook& candidate) {
        return Ulzo::Controls::HasStyleClass(&button, QString::fromLatin1(candidate.StyleClass));
    });
    auto* current = qobject_cast<ButtonPressEffect*>(button.graphicsEffect());
    if (button.graphicsEffect() && !current) return;  // someone else's effect stays
    if (look == Looks.end()) {
        // Qt deletes the effect it takes off the button, and does the same when another one
        // replaces it below.
        if (current) button.setGraphicsEffect(nullptr);
        return;
    }
    // Keeping an equal effect also keeps its running animation: regularButton and repeatButton
    // share 0.95 and 0.9, so a change between them replaces nothing.
    if (current && current->PressedScale() == look->PressedScale && current->DisabledOpacity() == look->DisabledOpacity)
        return;
    button.setGraphicsEffect(new ButtonPressEffect(&button, look->PressedScale, look->DisabledOpacity));
}

bool ButtonPressEffects::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event after the property has changed, so Apply already sees the new classes.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "class") {
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) Apply(*button);
    }
    // The filter only watches; returning true would keep the event from the button.
    return false;
}

}  // namespace Ulzo::Resources
