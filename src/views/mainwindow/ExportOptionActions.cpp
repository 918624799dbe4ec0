/*
 * Keeps checkable menu actions and the stored export settings in step. Bind registers an action, a
 * toggle goes through Choose into the settings service, and ShowStoredChoices then sets every
 * registered action from what the service holds.
 */
#include "views/mainwindow/ExportOptionActions.h"

#include <QAction>
#include <QSignalBlocker>

#include "services/Infrastructure/ExportSettingsService.h"

namespace Ulzo::Views {

namespace {

using Vantel::Infrastructure::ExportSettings;

// Returns a reference into the caller's settings, so the same mapping serves reading and writing.
// Any option but ExportHeader lands on DecimalComma.
bool& FlagOf(ExportSettings& settings, MenuOption option) {
    return option == MenuOption::ExportHeader ? settings.IncludeHeader : settings.DecimalComma;
}

}  // namespace

ExportOptionActions::ExportOptionActions(std::shared_ptr<Vantel::Infrastructure::IExportSettingsService> settings,
                                         QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {}

void ExportOptionActions::Bind(QAction* action, MenuOption option) {
    action->setCheckable(true);
    action->setEnabled(settings_ != nullptr);
    entries_.push_back({action, option});
    connect(action, &QAction::toggled, this, [this, option](bool chosen) { Choose(option, chosen); });
    // An action may be destroyed before this object; dropping its entry keeps ShowStoredChoices
    // from using a dangling pointer.
    connect(action, &QObject::destroyed, this, [this, action] {
        std::erase_if(entries_, [action](const Entry& entry) { return entry.Action == action; });
    });
    ShowStoredChoices();
}

void ExportOptionActions::Choose(MenuOption option, bool chosen) {
    if (!settings_) return;
    ExportSettings settings = settings_->Current();
    FlagOf(settings, option) = chosen;
    settings_->Set(settings);
    ShowStoredChoices();
}

void ExportOptionActions::ShowStoredChoices() {
    ExportSettings settings = settings_ ? settings_->Current() : ExportSettings{};
    for (const Entry& entry : entries_) {
        // Without the blocker, setChecked would emit toggled and re-enter Choose, storing again
        // what was just read.
        const QSignalBlocker quiet(entry.Action);
        entry.Action->setChecked(FlagOf(settings, entry.Option));
    }
}

}  // namespace Ulzo::Views
