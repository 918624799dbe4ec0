/*
 * Connects menu actions and buttons to view model commands and remembers each connection so that
 * it can be made again. Both Bind overloads store an Entry and pass it to Apply, which picks the
 * command and the object that owns it. RebindWorkspaceCommands must be called after the workspace
 * view model is replaced, because Apply reads the current one afresh each time and the earlier
 * bindings still refer to the old one.
 */
#include "application_window/WindowCommandBindings.h"

#include <QAbstractButton>
#include <QAction>

#include "app_viewmodels/MainViewModel.h"
#include "dialog_services/CommandBinding.h"

namespace Ulzo::ApplicationWindow {

using Ulzo::DialogServices::CommandBinding;
using Ulzo::ObjectModel::Command;

namespace {

// The flag stands in for the type lost when the target was stored as a QObject. The casts are
// unchecked, so isAction has to be true for a QAction and false for a QAbstractButton.
template <class TCommand, class... Parameter>
void BindTarget(QObject* target, bool isAction, TCommand& command, std::shared_ptr<const void> owner,
                Parameter... parameter) {
    if (isAction)
        CommandBinding::Bind(static_cast<QAction*>(target), command, std::move(owner), std::move(parameter)...);
    else
        CommandBinding::Bind(static_cast<QAbstractButton*>(target), command, std::move(owner), std::move(parameter)...);
}

}  // namespace

WindowCommandBindings::WindowCommandBindings(std::shared_ptr<AppViewModels::MainViewModel> mainViewModel)
    : mainViewModel_(std::move(mainViewModel)) {}

Command& WindowCommandBindings::Resolve(AppViewModels::MainViewModel& main, MenuCommand command) {
    switch (command) {
        case MenuCommand::NewWorkspace:
            return main.NewWorkspaceCmd();
        case MenuCommand::OpenWorkspace:
            return main.OpenWorkspaceCmd();
        case MenuCommand::SaveWorkspace:
            return main.SaveWorkspaceCmd();
        case MenuCommand::SaveWorkspaceAs:
            return main.SaveWorkspaceAsCmd();
        case MenuCommand::ExitApplication:
            return main.ExitApplicationCmd();
        case MenuCommand::CopyStudy:
            return main.WorkspaceViewModel()->CopyStudyCmd();
        case MenuCommand::DeleteStudy:
            return main.WorkspaceViewModel()->DeleteStudyCmd();
        case MenuCommand::OpenLocationsEditor:
            return main.OpenLocationsEditorCmd();
        case MenuCommand::OpenDefaultSettingsEditor:
            return main.OpenDefaultSettingsEditorCmd();
        case MenuCommand::ToggleTheme:
            return main.ToggleThemeCmd();
        case MenuCommand::OpenAboutDialog:
            return main.OpenAboutDialogCmd();
        case MenuCommand::OpenDocumentation:
            return main.OpenDocumentationCmd();
        // These have no command to return here and end in the exception. Apply handles NewStudy
        // before it would call Resolve; binding one of the others throws.
        case MenuCommand::NewStudy:
        case MenuCommand::RunStudy:
        case MenuCommand::ExportRecords:
        case MenuCommand::UnlockStudy:
        case MenuCommand::None:
            break;
    }
    throw Ulzo::Core::ArgumentException("command");
}

void WindowCommandBindings::Bind(QAction* action, MenuCommand command,
                                 const WorkspaceModels::StudyTypeDescriptor* studyType) {
    // The entry is stored before it is applied, so if Apply throws, the entry stays in the list.
    entries_.push_back({action, true, command, studyType});
    Apply(entries_.back());
}

void WindowCommandBindings::Bind(QAbstractButton* button, MenuCommand command,
                                 const WorkspaceModels::StudyTypeDescriptor* studyType) {
    entries_.push_back({button, false, command, studyType});
    Apply(entries_.back());
}

void WindowCommandBindings::RebindWorkspaceCommands() {
    for (const Entry& entry : entries_)
        if (IsWorkspaceCommand(entry.Command)) Apply(entry);
}

void WindowCommandBindings::Apply(const Entry& entry) {
    // The QPointer turns null once the action or button is destroyed. Its entry stays in the list
    // and is passed over on each rebind.
    if (!entry.Target) return;
    // The binding keeps the command's owner alive: the workspace for its own
    // commands, the main view model for the rest.
    std::shared_ptr<const void> owner = IsWorkspaceCommand(entry.Command)
                                            ? std::shared_ptr<const void>(mainViewModel_->WorkspaceViewModel())
                                            : std::shared_ptr<const void>(mainViewModel_);
    // New Study needs a parameter, given as a function that returns the entry's study type. It
    // captures only the pointer, so the descriptor must outlive the binding. The other commands go
    // through Resolve, whose choice of object must agree with IsWorkspaceCommand: otherwise the
    // owner held would not be the one the command belongs to, and a rebind would miss the entry.
    if (entry.Command == MenuCommand::NewStudy)
        BindTarget(entry.Target.data(), entry.IsAction, mainViewModel_->WorkspaceViewModel()->NewStudyCmd(),
                   std::move(owner), [type = entry.StudyType] { return type; });
    else
        BindTarget(entry.Target.data(), entry.IsAction, Resolve(*mainViewModel_, entry.Command), std::move(owner));
}

}  // namespace Ulzo::ApplicationWindow
