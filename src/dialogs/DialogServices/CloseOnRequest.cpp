/*
 * Connects a window to the close requests of its data context through a child object, the Wiring,
 * that filters the window's events. Changes of the context property and show events make it follow
 * the current requester, and hiding makes it let go. The action is kept in a separate child, so it
 * outlasts switching the wiring off and on again.
 */
#include "dialogs/DialogServices/CloseOnRequest.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "contracts/DataContext.h"
#include "contracts/ICloseRequester.h"
#include "dialogs/DialogServices/Attached.h"

namespace Vantel::DialogServices {

namespace {

using Controls::Contracts::DataContext;

constexpr const char* ActionName = "Vantel.CloseOnRequest.Action";
constexpr const char* WiringName = "Vantel.CloseOnRequest.Wiring";

class ActionState final : public QObject {
public:
    explicit ActionState(QObject* host) : QObject(host) {}
    CloseOnRequest::Action Value;
};

// The window's link to the requester it follows now. The window guard keeps a
// request that arrives while the window is being destroyed from reaching it.
class Wiring final : public QObject {
public:
    explicit Wiring(QObject* host) : QObject(host), window_(static_cast<QWidget*>(host)) {}
    // As a child of the window this may run from the QObject destructor, when the widget part is
    // already gone, so it must not use window_.
    ~Wiring() override { Detach(); }

    void Start() {
        // The filter goes in before the first Follow, and following starts at once rather than at
        // the next show event.
        window_->installEventFilter(this);
        Follow(DataContext::As<ICloseRequester>(window_));
    }

    void Stop() {
        window_->removeEventFilter(this);
        Detach();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
        case QEvent::DynamicPropertyChange:
            if (static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == DataContext::PropertyName)
                Follow(DataContext::As<ICloseRequester>(window_));
            break;
        case QEvent::Hide:
            // Minimizing also sends a hide event, but leaves isHidden() false; the window then
            // goes on following.
            if (window_->isHidden()) Detach();
            break;
        case QEvent::Show:
            Follow(DataContext::As<ICloseRequester>(window_));
            break;
        default:
            break;
        }
        // The window must still handle these events itself, so none is swallowed.
        return false;
    }

private:
    void Follow(const std::shared_ptr<ICloseRequester>& requester) {
        // A show event often finds the requester already followed; returning here avoids
        // subscribing twice. A null requester falls through, so the old one is released.
        if (requester && requester == requester_.lock()) return;
        Detach();
        if (!requester) return;
        QPointer<QWidget> window = window_;
        subscription_ = requester->SubscribeCloseRequested([window] {
            if (!window) return;
            // The action is looked up now, not at subscription, so a later SetAction takes effect.
            // GetAction returns a copy, which stays valid even if the action replaces itself or
            // destroys the window. An empty action falls back to closing.
            if (const CloseOnRequest::Action action = CloseOnRequest::GetAction(window)) action();
            else window->close();
        });
        requester_ = requester;
    }

    void Detach() {
        if (const auto requester = requester_.lock()) requester->UnsubscribeCloseRequested(subscription_);
        requester_.reset();
    }

    QWidget* window_;
    // Weak, so the window does not keep its view model alive; once that is gone there is nothing
    // left to unsubscribe from.
    std::weak_ptr<ICloseRequester> requester_;
    Library::SubscriptionId subscription_ = 0;
};

}  // namespace

void CloseOnRequest::SetIsEnabled(QWidget* window, bool enabled) {
    Wiring* wiring = FindAttached<Wiring>(window, WiringName);
    if (enabled && !wiring) {
        EnsureAttached<Wiring>(window, WiringName).Start();
    } else if (!enabled && wiring) {
        wiring->Stop();
        delete wiring;
    }
}

bool CloseOnRequest::GetIsEnabled(const QWidget* window) { return FindAttached<Wiring>(window, WiringName) != nullptr; }

CloseOnRequest::Action CloseOnRequest::GetAction(const QWidget* window) {
    const auto* state = FindAttached<ActionState>(window, ActionName);
    return state ? state->Value : Action();
}

void CloseOnRequest::SetAction(QWidget* window, Action action) {
    // Stored before the wiring starts, so a request arriving straight after finds it.
    EnsureAttached<ActionState>(window, ActionName).Value = std::move(action);
    SetIsEnabled(window, true);
}

}  // namespace Vantel::DialogServices
