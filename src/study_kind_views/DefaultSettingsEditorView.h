#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "app_viewmodels/DefaultSettingsEditorViewModel.h"
#include "controls/EntryControlsFwd.h"

class QPushButton;

namespace Ulzo::StudyKindViews {

class DefaultSettingsPanel;

// The default-settings editor: the application's defaults on the left, the
// open workspace's on the right, Save and Close below. It shows the editor
// view model it is given. A close by the title bar or the keyboard first
// commits a pending entry; with anything unsaved it stays open and leaves the
// decision to the view model's close command, which closes the window
// through its close request.
//
// 700 pixels wide and not resizable; 372 pixels high, the buttons at its
// bottom margin and the gap above them taking what the fields leave. Where
// the fields and buttons need more, the gap gives way down to 15 pixels and
// then the window grows, so no field is ever clipped.
class DefaultSettingsEditorView final : public QWidget {
    Q_OBJECT
public:
    using ViewModel = AppViewModels::DefaultSettingsEditorViewModel;

    static constexpr int WindowWidth = 700;
    static constexpr int MinimumWindowHeight = 662;

    explicit DefaultSettingsEditorView(QWidget* owner = nullptr);
    ~DefaultSettingsEditorView() override;

    const std::shared_ptr<ViewModel>& viewModel() const { return editor_; }
    // Shows the editor; the window keeps it while it shows it. Null shows none.
    void setViewModel(std::shared_ptr<ViewModel> editor);

    DefaultSettingsPanel* ApplicationPanel = nullptr;
    DefaultSettingsPanel* WorkspacePanel = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // How the editor finds this window later: null once it is gone.
    Ulzo::StudyViewModels::DialogOwner OwnerOfThisWindow() {
        return Ulzo::StudyViewModels::DialogOwner([window = QPointer<QWidget>(this)] { return window.data(); });
    }

    void InitializeComponent();
    void MoveFocusToCloseButton();
    void ApproveAndClose();

    std::shared_ptr<ViewModel> editor_;
    bool closeApproved_ = false;
    // A close whose close command is queued but not yet running.
    bool closePending_ = false;
    bool placed_ = false;
};

// Builds the editor's window over a new editor view model, owned by the given
// window; the window service shows it. Fits ShowWindowService's editor-window
// factory.
QWidget* CreateDefaultSettingsEditorWindow(std::shared_ptr<AppViewModels::DefaultSettingsEditorViewModel> editor,
                                           QWidget* owner);

}  // namespace Ulzo::StudyKindViews
