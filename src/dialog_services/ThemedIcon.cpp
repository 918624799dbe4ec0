/*
 * Attaches a small state object to a window that holds the shape key and padding and listens to
 * the window's events. Showing the window draws the icon and connects to theme changes; hiding it
 * disconnects again. The setters store a value and redraw at once through ApplyIcon, which reads
 * everything back from the attached state.
 */
#include "dialog_services/ThemedIcon.h"

#include <QEvent>
#include <QWidget>

#include "dialog_services/ApplicationResources.h"
#include "dialog_services/Attached.h"
#include "dialog_services/IconHelper.h"

namespace Ulzo::DialogServices {

namespace {

constexpr const char* StateName = "Vantel.ThemedIcon";

class ThemedIconState final : public QObject {
public:
    // The host becomes the QObject parent, so the state is deleted with its window. The cast is
    // unchecked: the host must be a QWidget.
    explicit ThemedIconState(QObject* host) : QObject(host), window_(static_cast<QWidget*>(host)) {}

    QString Geometry;
    double PaddingFactor = ThemedIcon::DefaultPaddingFactor;
    bool IsWired = false;

    void Wire() {
        IsWired = true;
        window_->installEventFilter(this);
        // A window already on screen has had its Show event, so the opening step is run by hand.
        if (window_->isVisible()) OnOpened();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            if (event->type() == QEvent::Show) OnOpened();
            else if (event->type() == QEvent::Hide && window_->isHidden()) OnClosed();
        }
        return false;
    }

private:
    // Only now is the window's own theme variant final.
    void OnOpened() {
        ThemedIcon::ApplyIcon(window_);
        // Show can come again without such a hide in between; a second connection would redraw the
        // icon twice per theme change.
        if (themeHandler_) return;
        themeHandler_ = connect(&ApplicationResources::Instance(), &ApplicationResources::ActualThemeVariantChanged,
                                this, [this] { ThemedIcon::ApplyIcon(window_); });
    }

    void OnClosed() {
        disconnect(themeHandler_);
        // The empty handle lets the next Show connect again.
        themeHandler_ = {};
    }

    QWidget* window_;
    QMetaObject::Connection themeHandler_;
};

}  // namespace

void ThemedIcon::SetGeometry(QWidget* window, const QString& key) {
    auto& state = EnsureAttached<ThemedIconState>(window, StateName);
    // An empty key on the first call equals the initial value, so it returns here and the window
    // stays unwired.
    if (state.Geometry == key) return;
    state.Geometry = key;
    ApplyIcon(window);
    if (!state.IsWired) state.Wire();
}

QString ThemedIcon::GetGeometry(const QWidget* window) {
    const auto* state = FindAttached<ThemedIconState>(window, StateName);
    return state ? state->Geometry : QString();
}

void ThemedIcon::SetPaddingFactor(QWidget* window, double paddingFactor) {
    auto& state = EnsureAttached<ThemedIconState>(window, StateName);
    if (state.PaddingFactor == paddingFactor) return;
    state.PaddingFactor = paddingFactor;
    // Before a key is set this draws nothing, but the factor is kept and used once SetGeometry is
    // called.
    ApplyIcon(window);
}

double ThemedIcon::GetPaddingFactor(const QWidget* window) {
    const auto* state = FindAttached<ThemedIconState>(window, StateName);
    return state ? state->PaddingFactor : DefaultPaddingFactor;
}

bool ThemedIcon::GetIsWired(const QWidget* window) {
    const auto* state = FindAttached<ThemedIconState>(window, StateName);
    return state && state->IsWired;
}

void ThemedIcon::ApplyIcon(QWidget* window) {
    const auto* state = FindAttached<ThemedIconState>(window, StateName);
    if (!state || state->Geometry.trimmed().isEmpty()) return;
    window->setWindowIcon(
        IconHelper::CreateWindowIconFromStreamGeometry(state->Geometry.toStdString(), state->PaddingFactor, window));
}

}  // namespace Ulzo::DialogServices
