/*
 * Fades the frame of a text box when hover, focus or enabling changes. State events give the
 * transition a new target and turn the fading property on; while it is on, each paint event draws
 * the blended frame first, and the box then paints itself over it. When the transition rests, the
 * property goes off again.
 */
#include "controls/TextBoxFieldFade.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include "EntryFrameTransition.h"
#include "controls/EntryFrame.h"
#include "controls/StyleState.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

namespace {

constexpr const char* FollowedProperty = "Vantel.TextBoxFieldFade";

EntryFrameLook TargetLook(const QLineEdit& box) {
    return EntryFrameLook::ForStyleSheet(box.isEnabled(), box.underMouse(), box.hasFocus());
}

}  // namespace

void TextBoxFieldFade::Follow(QWidget* widget) {
    auto* box = qobject_cast<QLineEdit*>(widget);
    // The marker property keeps a second call from attaching another fade to the same box.
    if (!box || box->property(FollowedProperty).toBool() || !HasStyleClass(box, QStringLiteral("regularTextBox")))
        return;
    box->setProperty(FollowedProperty, true);
    // Owned by the box as its child, so it ends with it.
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
            if (HasPseudoClass(box_, FadingProperty)) {
                QPainter painter(&box_);
                PaintEntryFrame(painter, box_.rect(), transition_->Follow(TargetLook(box_)));
                // Restyled once this paint is over, never within it.
                if (!transition_->IsMoving())
                    QMetaObject::invokeMethod(this, [this] { SetFading(false); }, Qt::QueuedConnection);
            }
            break;
        default: break;
    }
    // The event is never consumed, so the box still handles it after the filter.
    return false;
}

// The state events come before the box takes its new look; the blend starts
// from what was shown.
void TextBoxFieldFade::OnStateChanged() {
    transition_->Follow(TargetLook(box_));
    if (transition_->IsMoving()) SetFading(true);
}

void TextBoxFieldFade::SetFading(bool fading) {
    // The queued call may arrive after a new change has set the transition moving again; fading
    // then stays on, and a later paint queues the call anew.
    if (!fading && transition_->IsMoving()) return;
    SetPseudoClass(box_, FadingProperty, fading);
}

}  // namespace Ulzo::Controls
