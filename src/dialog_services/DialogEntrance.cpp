/*
 * Fades a widget in the first time it is shown. Attaching hangs a small object on the widget that
 * waits for the show event, then animates a temporary opacity effect from 0 to 1 and removes it.
 * The dialog and main window variants differ only in style class, state name and duration.
 */
#include "dialog_services/DialogEntrance.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/WidgetMarkers.h"
#include "dialog_services/Attached.h"

namespace Ulzo::DialogServices {

namespace {

constexpr const char* StateName = "Vantel.DialogEntrance";
constexpr const char* AppStateName = "Vantel.AppEntrance";

class Entrance final : public QObject {
public:
    Entrance(QObject* host, int milliseconds)
        : QObject(host), target_(static_cast<QWidget*>(host)), milliseconds_(milliseconds) {
        // The filter sees the show event before the widget does, so the effect is in place before
        // the first paint.
        target_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_ && event->type() == QEvent::Show) {
            // Removed at once, so hiding and showing the widget again does not replay the fade.
            target_->removeEventFilter(this);
            Play();
        }
        // The event is only observed; returning true would keep it from the widget.
        return false;
    }

private:
    // The effect only lives for the animation: a widget that keeps one is drawn
    // through an offscreen buffer for good.
    void Play() {
        auto* effect = new QGraphicsOpacityEffect(target_);
        effect->setOpacity(0);
        target_->setGraphicsEffect(effect);
        auto* animation = new QPropertyAnimation(effect, "opacity", this);
        animation->setDuration(milliseconds_);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        QWidget* target = target_;
        // Clearing the effect deletes it. With the target as context, the callback is dropped if
        // the widget is destroyed first.
        connect(animation, &QPropertyAnimation::finished, target, [target] { target->setGraphicsEffect(nullptr); });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }

    QWidget* target_;
    int milliseconds_;
};

}  // namespace

void DialogEntrance::Attach(QWidget* target) {
    Controls::SetStyleClasses(target, QStringLiteral("dialogEntrance"));
    // Attaching twice finds the existing state and adds no second fade, even after the first has
    // played.
    EnsureAttached<Entrance>(target, StateName, DialogEntrance::DurationMilliseconds);
}

void AppEntrance::Attach(QWidget* target) {
    Controls::SetStyleClasses(target, QStringLiteral("appEntrance"));
    EnsureAttached<Entrance>(target, AppStateName, AppEntrance::DurationMilliseconds);
}

// The window must not have a layout yet, because Qt does not replace an existing one.
QGridLayout* DialogEntrance::AttachFixedSizeRoot(QWidget* window) {
    auto* windowLayout = new QVBoxLayout(window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    // Ties the window to the layout's size hint, so it follows its content and the user cannot
    // resize it.
    windowLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* root = new QWidget(window);
    windowLayout->addWidget(root);
    Attach(root);
    auto* grid = new QGridLayout(root);
    grid->setContentsMargins(15, 15, 15, 15);
    grid->setSpacing(0);
    return grid;
}

}  // namespace Ulzo::DialogServices
