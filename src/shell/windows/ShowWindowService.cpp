#include "shell/windows/ShowWindowService.h"

#include <QDialog>
#include <QWidget>

#include "dialogs/Dialogs/Core/NameDataEntryDialog.h"
#include "core/Exceptions.h"

namespace Ulzo::Services {

ShowWindowService::ShowWindowService(
    StorageProviderFactory storageProviderFactory, EditorFactory editorFactory,
    LocationsEditorFactory locationsEditorFactory,
    std::shared_ptr<Vantel::AppServices::Core::Interfaces::IAboutDialogFactory> aboutDialogFactory,
    MainWindowProvider mainWindow, EditorWindowFactory editorWindowFactory)
    : ShowWindowServiceBase(std::move(storageProviderFactory)), editorFactory_(std::move(editorFactory)),
      locationsEditorFactory_(std::move(locationsEditorFactory)), aboutDialogFactory_(std::move(aboutDialogFactory)),
      mainWindow_(std::move(mainWindow)), editorWindowFactory_(std::move(editorWindowFactory)) {
    if (!editorFactory_) throw Vantel::ArgumentException("editorFactory");
}

void ShowWindowService::ShowModal(QWidget* window) const {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void ShowWindowService::ShowLocationsEditor() {
    if (!locationsEditorFactory_)
        throw Vantel::InvalidOperationException("No window has been provided for the locations editor.");
    ShowModal(locationsEditorFactory_(mainWindow_ ? mainWindow_() : nullptr));
}

void ShowWindowService::ShowDefaultSettingsEditor() {
    if (!editorWindowFactory_)
        throw Vantel::InvalidOperationException("No window has been provided for the default-settings editor.");
    auto editor = editorFactory_();
    QWidget* window = editorWindowFactory_(std::move(editor), mainWindow_ ? mainWindow_() : nullptr);
    if (window) ShowModal(window);
}

void ShowWindowService::ShowAboutDialog() {
    if (!aboutDialogFactory_) throw Vantel::InvalidOperationException("No about dialog has been provided.");
    std::unique_ptr<QDialog> dialog = aboutDialogFactory_->Create();
    if (!dialog) return;
    if (QWidget* owner = mainWindow_ ? mainWindow_() : nullptr) dialog->setParent(owner, dialog->windowFlags());
    ShowModal(dialog.release());
}

std::string ShowWindowService::ShowNameEntryDialogAsync() {
    Vantel::Dialogs::Core::NameDataEntryDialog dialog(mainWindow_ ? mainWindow_() : nullptr);
    dialog.exec();
    return dialog.Text().toStdString();
}

std::string ShowWindowService::ShowNameEntryDialogAsync(const std::string& initialText) {
    Vantel::Dialogs::Core::NameDataEntryDialog dialog(mainWindow_ ? mainWindow_() : nullptr);
    dialog.SetText(QString::fromStdString(initialText));
    dialog.exec();
    return dialog.Text().toStdString();
}

std::optional<std::string> ShowWindowService::ShowOpenFileDialogAsync(
    const std::string& title, const std::string& fileTypeName, const std::vector<std::string>& patterns,
    const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) {
    return ShowWindowServiceBase::ShowOpenFileDialogAsync(title, fileTypeName, patterns, appleUniformTypeIdentifiers,
                                                          mimeTypes);
}

std::optional<std::string> ShowWindowService::ShowSaveFileDialogAsync(
    const std::string& title, const std::string& suggestedFileName, const std::string& defaultExtension,
    const std::string& fileTypeName, const std::vector<std::string>& patterns,
    const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) {
    return ShowWindowServiceBase::ShowSaveFileDialogAsync(title, suggestedFileName, defaultExtension, fileTypeName,
                                                          patterns, appleUniformTypeIdentifiers, mimeTypes);
}

}  // namespace Ulzo::Services
