/*
 * Opens the application's secondary windows and dialogs. Editors and the about dialog are made on
 * the heap and go through ShowModal, which returns at once and leaves deletion to Qt. Name entry
 * instead runs a dialog on the stack and waits for its text, and the file dialogs pass straight to
 * the base class. The main window is looked up on each call and may be missing, in which case
 * windows open without an owner.
 */
#include "shell/windows/ShowWindowService.h"

#include <QDialog>
#include <QWidget>

#include "shell/app/IAboutDialogFactory.h"
#include "dialogs/Dialogs/Core/NameDataEntryDialog.h"
#include "dialogs/Dialogs/SwissEph/LocationsEditorView.h"
#include "core/Exceptions.h"

namespace Ulzo::Services {

namespace {

using LocationsView = Vantel::Dialogs::SwissEph::LocationsEditorView;

// Turns the weak reference into a strong one, so the container cannot vanish while the caller is
// resolving from it.
std::shared_ptr<Vantel::AppShell::ServiceContainer> Lock(const std::weak_ptr<Vantel::AppShell::ServiceContainer>& services) {
    auto container = services.lock();
    if (!container) throw Vantel::InvalidOperationException("The service container has been released.");
    return container;
}

}  // namespace

ShowWindowService::ShowWindowService(StorageProviderFactory storageProviderFactory, EditorFactory editorFactory,
                                     std::shared_ptr<Vantel::AppShell::ServiceContainer> services,
                                     MainWindowProvider mainWindow, EditorWindowFactory editorWindowFactory)
    : ShowWindowServiceBase(std::move(storageProviderFactory)), editorFactory_(std::move(editorFactory)),
      services_(services), mainWindow_(std::move(mainWindow)), editorWindowFactory_(std::move(editorWindowFactory)) {
    // Tests the member because the parameter has already been moved from. The two window functions
    // are not required here; their absence is handled where they are used.
    if (!editorFactory_) throw Vantel::ArgumentException("editorFactory");
    if (!services) throw Vantel::ArgumentException("services");
}

// Needs a non-null window allocated with new, because closing it deletes it. Modality is set
// before show, since Qt does not apply a change to a visible window.
void ShowWindowService::ShowModal(QWidget* window) const {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void ShowWindowService::ShowLocationsEditor() {
    auto container = Lock(services_);
    QWidget* owner = mainWindow_ ? mainWindow_() : nullptr;
    auto* view = new LocationsView(container->GetRequired<LocationsView::ViewModel::ILocationsDataService>(),
                                   container->GetRequired<LocationsView::ViewModel::IShowMessageDialogService>(),
                                   container->GetRequired<LocationsView::ViewModel::ILocationsExchangeService>(),
                                   container->GetRequired<LocationsView::ViewModel::IOperationFailureReporter>(),
                                   container->GetRequired<LocationsView::ViewModel::BackgroundExecutor>(), owner);
    ShowModal(view);
}

void ShowWindowService::ShowDefaultSettingsEditor() {
    // Checked first, so no editor view model is created when there is no window to put it in.
    if (!editorWindowFactory_)
        throw Vantel::InvalidOperationException("No window has been provided for the default-settings editor.");
    auto editor = editorFactory_();
    QWidget* window = editorWindowFactory_(std::move(editor), mainWindow_ ? mainWindow_() : nullptr);
    // The window factory may decline by returning null; then nothing is shown.
    if (window) ShowModal(window);
}

void ShowWindowService::ShowAboutDialog() {
    auto factory = Lock(services_)->GetRequired<Vantel::AppServices::Core::Interfaces::IAboutDialogFactory>();
    std::unique_ptr<QDialog> dialog = factory->Create();
    if (!dialog) return;
    // The flags are passed along because setParent with a parent alone resets them, which would
    // embed the dialog in the main window.
    if (QWidget* owner = mainWindow_ ? mainWindow_() : nullptr) dialog->setParent(owner, dialog->windowFlags());
    // Ownership passes to Qt here; keeping the unique_ptr would destroy the dialog on return,
    // while it is still open.
    ShowModal(dialog.release());
}

// Blocks in exec until the dialog closes, despite its name. The result of exec is not consulted,
// so the caller learns of the outcome only through the text.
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
