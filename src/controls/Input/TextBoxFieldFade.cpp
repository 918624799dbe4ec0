#include "Vantel/Controls/Input/TextBoxFieldFade.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include "EntryFrameTransition.h"
#include "Vantel/Controls/Views/EntryFrame.h"
#include "Vantel/Controls/Views/WidgetMarkers.h"

namespace Vantel::Controls::Input {

namespace {

constexpr const char* FollowedProperty = "Vantel.TextBoxFieldFade";

// The sheet's looks, whose focused frame is 2 wide.
Views::EntryFrameLook TargetLook(const QLineEdit& box) {
    Views::EntryFrameLook look = Views::EntryFrameLook::For(box.isEnabled(), box.underMouse(), box.hasFocus());
    if (box.isEnabled() && box.hasFocus()) look.StrokeWidth = 2;
    return look;
}

}  // namespace

void TextBoxFieldFade::Follow(QWidget* widget) {
    auto* box = qobject_cast<QLineEdit*>(widget);
    if (!box || box->property(FollowedProperty).toBool() ||
        !Views::HasStyleClass(box, QStringLiteral("regularTextBox")))
        return;
    box->setProperty(FollowedProperty, true);
    new TextBoxFieldFade(*box);
}

TextBoxFieldFade::TextBoxFieldFade(QLineEdit& box)
    : QObject(&box), box_(box), transition_(new EntryFrameTransition(box)) {
    transition_->Follow(TargetLook(box_));
    box_.installEventFilter(this);
}

bool TextBoxFieldFade::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &box_) return false;
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::EnabledChange: OnStateChanged(); break;
        case QEvent::Paint:
            if (fading_) {
                QPainter painter(&box_);
                Views::PaintEntryFrame(painter, box_.rect(), transition_->Follow(TargetLook(box_)));
                // Restyled once this paint is over, never within it.
                if (!transition_->IsMoving())
                    QMetaObject::invokeMethod(this, [this] { SetFading(false); }, Qt::QueuedConnection);
            }
            break;
        default: break;
    }
    return false;
}

// The state events come before the box takes its new look; the blend starts
// from what was shown.
void TextBoxFieldFade::OnStateChanged() {
    transition_->Follow(TargetLook(box_));
    if (transition_->IsMoving()) SetFading(true);
}

void TextBoxFieldFade::SetFading(bool fading) {
    if (fading == fading_ || (!fading && transition_->IsMoving())) return;
    fading_ = fading;
    box_.setProperty(FadingProperty, fading);
    box_.style()->unpolish(&box_);
    box_.style()->polish(&box_);
    box_.update();
}

}  // namespace Vantel::Controls::Input
