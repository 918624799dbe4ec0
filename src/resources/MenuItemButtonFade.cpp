#include "MenuItemButtonFade.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoMenuItemButtonFade";

}  // namespace

void MenuItemButtonFade::Follow(QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || button->property(FollowedProperty).toBool() ||
        !Ulzo::Controls::HasStyleClass(button, QStringLiteral("menuItemButton")))
        return;
    button->setProperty(FollowedProperty, true);
    new MenuItemButtonFade(button);
}

MenuItemButtonFade::MenuItemButtonFade(QAbstractButton* button)
    : QObject(button), button_(button), fade_(new QVariantAnimation(this)) {
    fade_->setDuration(FadeMilliseconds);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        strength_ = value.toDouble();
        button_->update();
    });
    button->installEventFilter(this);
    Aim();
}

void MenuItemButtonFade::Aim() {
    const bool lit = button_->isEnabled() && !button_->isDown() && (button_->underMouse() || button_->hasFocus());
    if (lit == lit_) return;
    lit_ = lit;
    fade_->stop();
    fade_->setStartValue(strength_);
    fade_->setEndValue(lit ? 1.0 : 0.0);
    fade_->start();
}

bool MenuItemButtonFade::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            // Before the caption, so it draws over the fill. A press shows
            // through isDown, which announces itself only by a repaint.
            Aim();
            if (strength_ > 0 && Ulzo::Controls::HasStyleClass(button_, QStringLiteral("menuItemButton"))) {
                QPainter painter(button_);
                painter.setOpacity(strength_);
                painter.fillRect(button_->rect(), AppTheme::Instance().Color("ControlFillColorSecondary"));
            }
            break;
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
            Aim();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace Ulzo::Resources
