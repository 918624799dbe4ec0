/*
 * Attaches a child object to a pop-up that filters the pop-up's events and drives its window
 * opacity from an animation. The child is looked up by its object name, which is how a second
 * Follow is ignored and how a Restart from outside finds the fade. As a child of the pop-up it is
 * destroyed with it, along with the animation.
 */
#include "controls/PopupFade.h"

#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

namespace Ulzo::Controls {

namespace {

constexpr const char* Name = "Vantel.PopupFade";

class Fade final : public QObject {
public:
    static Fade* Of(QWidget* popup) {
        // Fade declares no Q_OBJECT, so the search is for a plain QObject by name; the cast relies
        // on that name belonging to Fade children alone.
        return static_cast<Fade*>(popup->findChild<QObject*>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly));
    }

    Fade(QWidget* popup, int milliseconds) : QObject(popup), popup_(popup), animation_(new QVariantAnimation(this)) {
        animation_->setDuration(milliseconds);
        animation_->setStartValue(0.0);
        animation_->setEndValue(1.0);
        animation_->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { popup_->setWindowOpacity(value.toDouble()); });
        setObjectName(QString::fromLatin1(Name));
        popup_->installEventFilter(this);
    }

    void Restart() {
        // start() does nothing on a running animation, so the stop lets a fade in progress begin
        // again.
        animation_->stop();
        popup_->setWindowOpacity(0);
        animation_->start();
    }

protected:
    // The show event comes before the window is made visible.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == popup_ && event->type() == QEvent::Show) Restart();
        return false;
    }

private:
    QWidget* popup_;
    QVariantAnimation* animation_;
};

}  // namespace

void PopupFade::Follow(QWidget* popup, int milliseconds) {
    if (!popup || Fade::Of(popup)) return;
    new Fade(popup, milliseconds);
}

void PopupFade::Restart(QWidget* popup) {
    if (Fade* fade = popup ? Fade::Of(popup) : nullptr) fade->Restart();
}

}  // namespace Ulzo::Controls
