#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "application_window/MainMenuTable.h"
#include "objectmodel/Command.h"

class QAbstractButton;
class QAction;
class QObject;

namespace Ulzo::AppViewModels {
class MainViewModel;
}

namespace Ulzo::ApplicationWindow {

// The main window's menu items and buttons tied to the commands of the main
// view model. The commands of the workspace are bound again whenever New or
// Open replaces the workspace, so every copy of a command follows the
// workspace the user sees.
class WindowCommandBindings {
public:
    explicit WindowCommandBindings(std::shared_ptr<AppViewModels::MainViewModel> mainViewModel);

    void Bind(QAction* action, MenuCommand command, const WorkspaceModels::StudyTypeDescriptor* studyType = nullptr);
    void Bind(QAbstractButton* button, MenuCommand command,
              const WorkspaceModels::StudyTypeDescriptor* studyType = nullptr);

    void RebindWorkspaceCommands();

    // The command an entry runs against the current workspace. New Study
    // takes the kind of its entry, so it is none of these.
    static Ulzo::ObjectModel::Command& Resolve(AppViewModels::MainViewModel& mainViewModel, MenuCommand command);

private:
    struct Entry {
        QPointer<QObject> Target;
        bool IsAction = false;
        MenuCommand Command = MenuCommand::None;
        const WorkspaceModels::StudyTypeDescriptor* StudyType = nullptr;
    };

    void Apply(const Entry& entry);

    std::shared_ptr<AppViewModels::MainViewModel> mainViewModel_;
    std::vector<Entry> entries_;
};

}  // namespace Ulzo::ApplicationWindow
