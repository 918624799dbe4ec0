#pragma once

#include <memory>

#include "editor_windows/ReferenceDataEditorWindow.h"
#include "editors/LocationsEditorViewModel.h"
#include "services/ShowWindowServiceBase.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace Ulzo::Controls {
class ItemsEditorDataGrid;
}

namespace Ulzo::EditorWindows {

// The locations editor: a menu (save, exit, import, export), the editing grid
// of the locations and the Add, Delete, Save and Close buttons, over a new
// LocationsEditorViewModel; the grid shows the editor's table of rows.
class LocationsEditorView final : public ReferenceDataEditorWindow {
public:
    using ViewModel = Editors::LocationsEditorViewModel;

    // The owner is the window the editor opens over (modal to it); the file
    // pickers are this window's Qt dialogs unless a storage provider is given.
    // Saves, imports and exports run on the executor and report back on the
    // UI thread.
    LocationsEditorView(std::shared_ptr<ViewModel::ILocationsDataService> dataService,
                        std::shared_ptr<ViewModel::IShowMessageDialogService> dialogs,
                        std::shared_ptr<ViewModel::ILocationsExchangeService> exchangeService,
                        std::shared_ptr<ViewModel::IOperationFailureReporter> failureReporter,
                        std::shared_ptr<ViewModel::BackgroundExecutor> executor, QWidget* owner = nullptr,
                        std::shared_ptr<Ulzo::Services::IStorageProvider> storageProvider = nullptr);
    ~LocationsEditorView() override;

    const std::shared_ptr<ViewModel>& Editor() const { return viewModel_; }

    QMenu* LocationsEditorFileMenuItem = nullptr;
    QAction* SaveMenuItem = nullptr;
    QAction* ExitMenuItem = nullptr;
    QMenu* LocationsEditorDataMenuItem = nullptr;
    QAction* ImportMenuItem = nullptr;
    QAction* ExportMenuItem = nullptr;
    Controls::ItemsEditorDataGrid* LocationsDataGrid = nullptr;
    QPushButton* AddLocationButton = nullptr;
    QPushButton* DeleteLocationButton = nullptr;
    QPushButton* SaveLocationsButton = nullptr;
    QPushButton* CloseLocationsEditorButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    QMenuBar* BuildMenu();
    void BuildGrid();
    void BindCommands();
    void SyncSelection();
    Editors::EditorRowIndexes SelectedRows() const;

    std::shared_ptr<ViewModel> viewModel_;
    bool placed_ = false;
};

}  // namespace Ulzo::EditorWindows
