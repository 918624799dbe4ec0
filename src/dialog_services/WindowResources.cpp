/*
 * Hangs one state object on a window, holding its extra resources and requested theme variant, and
 * answers lookups from a widget inside it. Writers attach the state to the exact widget they are
 * given, while readers first climb to the host's window, so Merge and SetRequestedThemeVariant
 * must receive the top-level window itself.
 */
#include "dialog_services/WindowResources.h"

#include "dialog_services/ApplicationResources.h"
#include "dialog_services/Attached.h"

namespace Ulzo::DialogServices {

namespace {

class WindowResourceState final : public QObject {
public:
    explicit WindowResourceState(QObject* host) : QObject(host) {}

    ResourceDictionary Resources;
    // Empty means the window follows the application's variant; setting nullopt withdraws an
    // earlier request.
    std::optional<ThemeVariant> RequestedVariant;
};

constexpr const char* StateName = "Vantel.WindowResources";

const QWidget* WindowOf(const QWidget* host) { return host ? host->window() : nullptr; }

}  // namespace

void WindowResources::Merge(QWidget* window, std::shared_ptr<const ResourceDictionary> dictionary) {
    EnsureAttached<WindowResourceState>(window, StateName).Resources.Merge(std::move(dictionary));
}

void WindowResources::SetRequestedThemeVariant(QWidget* window, std::optional<ThemeVariant> variant) {
    EnsureAttached<WindowResourceState>(window, StateName).RequestedVariant = variant;
}

ThemeVariant WindowResources::ActualThemeVariant(const QWidget* window) {
    const auto* state = FindAttached<WindowResourceState>(WindowOf(window), StateName);
    if (state && state->RequestedVariant) return *state->RequestedVariant;
    return ApplicationResources::Instance().ActualThemeVariant();
}

const ResourceValue* WindowResources::Find(const QWidget* host, std::string_view key) {
    return Find(host, key, ActualThemeVariant(host));
}

const ResourceValue* WindowResources::Find(const QWidget* host, std::string_view key, ThemeVariant variant) {
    // The window's entry is reached only when the application has nothing for this key and
    // variant, so a window can add keys but not override them.
    if (const ResourceValue* value = ApplicationResources::Instance().Resources().Find(key, variant)) return value;
    const auto* state = FindAttached<WindowResourceState>(WindowOf(host), StateName);
    return state ? state->Resources.Find(key, variant) : nullptr;
}

}  // namespace Ulzo::DialogServices
