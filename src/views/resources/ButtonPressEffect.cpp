/*
 * Shrinks and fades buttons by their style class. ButtonPressEffects watches the application for
 * changes of the "class" property and gives a matching button an effect with the numbers of its
 * row in Looks. From then on the effect works alone: each draw compares the button's state with
 * the last one seen, and the animation asks for repaints until the scale arrives.
 */
#include "ButtonPressEffect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>
#include <array>

#include "Vantel/Controls/Views/WidgetMarkers.h"

namespace Ulzo::Resources {

namespace {

// One style class and its numbers. A DisabledOpacity of 1.0 means no fading by the effect, as for
// editButton.
struct PressLook {
    const char* StyleClass;
    double PressedScale;
    double DisabledOpacity;
};

// The compact buttons fade only their face, which is most of what they show.
constexpr std::array<PressLook, 9> Looks{{
    {"regularButton", 0.95, 0.9},
    {"repeatButton", 0.95, 0.9},
    {"runButton", 0.95, 0.9},
    {"toolbarButton", 0.95, 0.9},
    {"dropDownToolbarButton", 0.95, 0.9},
    {"inlineButton", 0.93, 0.9},
    {"editButton", 0.95, 1.0},
    {"layoutButton", 0.95, 0.44},
    {"presetButton", 0.95, 0.5},
}};

}  // namespace

ButtonPressEffect::ButtonPressEffect(QAbstractButton* button, double pressedScale, double disabledOpacity)
    : QGraphicsEffect(button),
      button_(button),
      pressedScale_(pressedScale),
      disabledOpacity_(disabledOpacity),
      shrink_(new QVariantAnimation(this)) {
    shrink_->setDuration(ShrinkMilliseconds);
    shrink_->setEasingCurve(QEasingCurve::OutSine);
    // Each step only stores the scale and asks for a repaint; draw does the rest.
    connect(shrink_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        scale_ = value.toDouble();
        update();
    });
}

// A button can be held down without a signal (setDown), so the drawing notices
// the change and starts the shrink or the return from the scale of the moment.
void ButtonPressEffect::Follow(bool pressed) {
    // draw calls this at every repaint, so without the test each animation frame would restart the
    // animation.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    shrink_->stop();
    // Starting from the current scale avoids a jump: a button let go at 0.97 grows from 0.97 to
    // 1.0, still over the full 75 ms.
    shrink_->setStartValue(scale_);
    shrink_->setEndValue(pressed ? pressedScale_ : 1.0);
    shrink_->start();
}

void ButtonPressEffect::draw(QPainter* painter) {
    Follow(button_ && button_->isDown());
    const bool scaled = scale_ != 1.0;
    const bool faded = button_ && !button_->isEnabled() && disabledOpacity_ < 1.0;
    // An enabled button at rest is drawn directly, without the detour through a pixmap.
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
        // Scaling about the centre keeps the button in place: at 0.95 a 100 x 40 face is drawn 95
        // x 38, leaving 2.5 pixels free left and right and 1 above and below.
        const QPointF centre = QRectF(offset, face.deviceIndependentSize()).center();
        painter->translate(centre);
        painter->scale(scale_, scale_);
        painter->translate(-centre);
    }
    painter->drawPixmap(offset, face);
    painter->restore();
}

void ButtonPressEffects::Install() {
    static ButtonPressEffects* watcher = nullptr;
    // A call before the QApplication exists does nothing and leaves watcher null, so a later call
    // can still install.
    if (watcher || !qApp) return;
    watcher = new ButtonPressEffects(qApp);
    qApp->installEventFilter(watcher);
    // Buttons that took their class before the watch began.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) Apply(*button);
}

void ButtonPressEffects::Apply(QAbstractButton& button) {
    // With several classes on one button, the first matching row of Looks wins.
    const auto look = std::ranges::find_if(Looks, [&button](const PressLook& candidate) {
        return Vantel::Controls::Views::HasStyleClass(&button, QString::fromLatin1(candidate.StyleClass));
    });
    auto* current = qobject_cast<ButtonPressEffect*>(button.graphicsEffect());
    if (button.graphicsEffect() && !current) return;  // someone else's effect stays
    if (look == Looks.end()) {
        // Qt deletes the old effect when another, or null, is set.
        if (current) button.setGraphicsEffect(nullptr);
        return;
    }
    // An effect with the right numbers is kept, since a new one would start at scale 1 and lose a
    // press under way.
    if (current && current->PressedScale() == look->PressedScale && current->DisabledOpacity() == look->DisabledOpacity)
        return;
    button.setGraphicsEffect(new ButtonPressEffect(&button, look->PressedScale, look->DisabledOpacity));
}

bool ButtonPressEffects::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first because the cast is valid only for this kind of event.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "class") {
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) Apply(*button);
    }
    // The filter only observes; the event goes on to its receiver.
    return false;
}

}  // namespace Ulzo::Resources
