/*
 * Keeps checkable menu actions in step with the stored export settings. A toggle changes one flag
 * in a copy of the current settings and stores the whole copy, then every bound action is set
 * again from the service, so duplicates of an item agree.
 */
#include "application_window/ExportOptionActions.h"

#include <QAction>
#include <QSignalBlocker>

#include "services/ExportSettingsService.h"

namespace Ulzo::ApplicationWindow {

namespace {

using Ulzo::Services::ExportSettings;

bool& FlagOf(ExportSettings& settings, MenuOption option) {
    // Returns a reference so that one mapping serves reading and writing. Any option but
    // ExportHeader selects DecimalComma.
    return option == MenuOption::ExportHeader ? settings.IncludeHeader : settings.DecimalComma;
}

}  // namespace

ExportOptionActions::ExportOptionActions(std::shared_ptr<Ulzo::Services::IExportSettingsService> settings,
                                         QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {}

void ExportOptionActions::Bind(QAction* action, MenuOption option) {
    action->setCheckable(true);
    action->setEnabled(settings_ != nullptr);
    entries_.push_back({action, option});
    connect(action, &QAction::toggled, this, [this, option](bool chosen) { Choose(option, chosen); });
    // The entries hold plain pointers, so a destroyed action must leave the list before the next
    // refresh.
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
        // Without the blocker, setChecked would emit toggled and lead back into Choose.
        const QSignalBlocker quiet(entry.Action);
        entry.Action->setChecked(FlagOf(settings, entry.Option));
    }
}

}  // namespace Ulzo::ApplicationWindow
