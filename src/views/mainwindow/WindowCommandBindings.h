#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "objectmodel/Command.h"
#include "views/mainwindow/MainMenuTable.h"

class QAbstractButton;
class QAction;
class QObject;

namespace Ulzo::ViewModels {
class MainViewModel;
}

namespace Ulzo::Views {

// The main window's menu items and buttons tied to the commands of the main
// view model. The commands of the workspace are bound again whenever New or
// Open replaces the workspace, so every copy of a command follows the
// workspace the user sees.
class WindowCommandBindings {
public:
    explicit WindowCommandBindings(std::shared_ptr<ViewModels::MainViewModel> mainViewModel);

    void Bind(QAction* action, MenuCommand command, const Models::StudyTypeDescriptor* studyType = nullptr);
    void Bind(QAbstractButton* button, MenuCommand command, const Models::StudyTypeDescriptor* studyType = nullptr);

    void RebindWorkspaceCommands();

    // The command an entry runs against the current workspace. New Study
    // takes the kind of its entry, so it is none of these.
    static Vantel::ObjectModel::Command& Resolve(ViewModels::MainViewModel& mainViewModel, MenuCommand command);

private:
    struct Entry {
        QPointer<QObject> Target;
        bool IsAction = false;
        MenuCommand Command = MenuCommand::None;
        const Models::StudyTypeDescriptor* StudyType = nullptr;
    };

    void Apply(const Entry& entry);

    std::shared_ptr<ViewModels::MainViewModel> mainViewModel_;
    std::vector<Entry> entries_;
};

}  // namespace Ulzo::Views
