#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "application_window/MainMenuTable.h"

class QAction;

namespace Ulzo::Services {
class IExportSettingsService;
}

namespace Ulzo::ApplicationWindow {

// The Study menu's check items for how records are exported: each shows the
// stored choice and stores a change at once, so the next export, and the
// next session, follow it. Every copy of an item (the window's menu and a
// system menu bar's) shows the same mark. Without a settings service the
// items stay unchecked and disabled.
class ExportOptionActions final : public QObject {
    Q_OBJECT

public:
    ExportOptionActions(std::shared_ptr<Ulzo::Services::IExportSettingsService> settings, QObject* parent = nullptr);

    void Bind(QAction* action, MenuOption option);

private:
    void Choose(MenuOption option, bool chosen);
    void ShowStoredChoices();

    struct Entry {
        QAction* Action = nullptr;
        MenuOption Option = MenuOption::None;
    };

    std::shared_ptr<Ulzo::Services::IExportSettingsService> settings_;
    std::vector<Entry> entries_;
};

}  // namespace Ulzo::ApplicationWindow
