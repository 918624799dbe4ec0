#pragma once

#include <functional>
#include <memory>

#include "app_viewmodels/DefaultSettingsEditorViewModel.h"
#include "app_viewmodels/IAboutDialogFactory.h"
#include "app_viewmodels/IShowWindowService.h"
#include "services/ShowWindowServiceBase.h"

class QWidget;

namespace Ulzo::Composition {

// Opens the application's secondary windows over the main window and offers
// the file pickers of its base.
class ShowWindowService final : public Ulzo::Services::ShowWindowServiceBase, public AppViewModels::IShowWindowService {
public:
    using EditorFactory = std::function<std::shared_ptr<AppViewModels::DefaultSettingsEditorViewModel>()>;
    // Builds the editor's window over its view model; the window belongs to
    // the application's views, so the composition root hands it in.
    using EditorWindowFactory =
        std::function<QWidget*(std::shared_ptr<AppViewModels::DefaultSettingsEditorViewModel>, QWidget* owner)>;
    // Builds the locations editor over its owner.
    using LocationsEditorFactory = std::function<QWidget*(QWidget* owner)>;
    using MainWindowProvider = std::function<QWidget*()>;

    // Without a locations editor or an about dialog factory, asking for that
    // window fails.
    ShowWindowService(StorageProviderFactory storageProviderFactory, EditorFactory editorFactory,
                      LocationsEditorFactory locationsEditorFactory,
                      std::shared_ptr<Ulzo::AppViewModels::IAboutDialogFactory> aboutDialogFactory,
                      MainWindowProvider mainWindow, EditorWindowFactory editorWindowFactory);

    void ShowLocationsEditor() override;
    void ShowDefaultSettingsEditor() override;
    void ShowAboutDialog() override;

    QFuture<std::string> ShowNameEntryDialogAsync() override;
    QFuture<std::string> ShowNameEntryDialogAsync(const std::string& initialText) override;

    QFuture<std::optional<std::string>> ShowOpenFileDialogAsync(
        const std::string& title, const std::string& fileTypeName, const std::vector<std::string>& patterns,
        const std::vector<std::string>& appleUniformTypeIdentifiers,
        const std::vector<std::string>& mimeTypes) override;
    QFuture<std::optional<std::string>> ShowSaveFileDialogAsync(
        const std::string& title, const std::string& suggestedFileName, const std::string& defaultExtension,
        const std::string& fileTypeName, const std::vector<std::string>& patterns,
        const std::vector<std::string>& appleUniformTypeIdentifiers,
        const std::vector<std::string>& mimeTypes) override;

private:
    // Modal over the main window, deleted when closed; returns at once.
    void ShowModal(QWidget* window) const;

    EditorFactory editorFactory_;
    LocationsEditorFactory locationsEditorFactory_;
    std::shared_ptr<Ulzo::AppViewModels::IAboutDialogFactory> aboutDialogFactory_;
    MainWindowProvider mainWindow_;
    EditorWindowFactory editorWindowFactory_;
};

}  // namespace Ulzo::Composition
