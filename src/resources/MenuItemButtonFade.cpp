#include <QAbstractButton>
#include <QEvent>
#include <QObject>
#include <QPainter>
#include <QVariantAnimation>

#include "WidgetFollowers.h"
#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoMenuItemButtonFade";

// The fill of a menu-item button, which a style sheet cannot fade: it comes
// in over 0.075 s while the pointer is over the button or it has the focus,
// and goes out the same way when both end, when the button is pressed and
// when it is disabled. It is painted beneath the button's caption.
class MenuItemButtonFade final : public QObject {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 75;

    explicit MenuItemButtonFade(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Aim();

    QAbstractButton* button_;
    QVariantAnimation* fade_;
    double strength_ = 0;
    bool lit_ = false;
};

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

}  // namespace

void FollowMenuItemButtonFade(QWidget* widget) {
    FollowOnce<MenuItemButtonFade, QAbstractButton>(widget, FollowedProperty, QStringLiteral("menuItemButton"));
}

}  // namespace Ulzo::Resources

#include "MenuItemButtonFade.moc"
