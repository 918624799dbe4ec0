/*
 * Opens secondary windows and returns without waiting for them to close. The factories given to
 * the constructor build the windows, the main window is looked up anew at each opening to serve as
 * owner, and ShowModal then displays them and leaves their deletion to Qt. The name dialog follows
 * its own path because it has to deliver an answer through a future. File pickers are passed on to
 * the base class.
 */
#include "composition/ShowWindowService.h"

#include <QDialog>
#include <QWidget>

#include "core/Exceptions.h"
#include "dialogs/NameDataEntryDialog.h"
#include "services_qt/DialogAnswer.h"

namespace Ulzo::Composition {

ShowWindowService::ShowWindowService(StorageProviderFactory storageProviderFactory, EditorFactory editorFactory,
                                     LocationsEditorFactory locationsEditorFactory,
                                     std::shared_ptr<Ulzo::AppViewModels::IAboutDialogFactory> aboutDialogFactory,
                                     MainWindowProvider mainWindow, EditorWindowFactory editorWindowFactory)
    : ShowWindowServiceBase(std::move(storageProviderFactory)),
      editorFactory_(std::move(editorFactory)),
      locationsEditorFactory_(std::move(locationsEditorFactory)),
      aboutDialogFactory_(std::move(aboutDialogFactory)),
      mainWindow_(std::move(mainWindow)),
      editorWindowFactory_(std::move(editorWindowFactory)) {
    // Tests the member because the parameter has already been moved from. The other window
    // factories may be empty and are checked when their window is requested; an empty main window
    // function means no owner.
    if (!editorFactory_) throw Ulzo::Core::ArgumentException("editorFactory");
}

// Takes over the window, which must be non-null and created with new, as Qt deletes it on close.
// Modality is set before show() because changing it on a visible window has no effect until it is
// hidden and shown again.
void ShowWindowService::ShowModal(QWidget* window) const {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void ShowWindowService::ShowLocationsEditor() {
    if (!locationsEditorFactory_)
        throw Ulzo::Core::InvalidOperationException("No window has been provided for the locations editor.");
    ShowModal(locationsEditorFactory_(mainWindow_ ? mainWindow_() : nullptr));
}

void ShowWindowService::ShowDefaultSettingsEditor() {
    // Checked first, so that no view model is created when there is no way to show it.
    if (!editorWindowFactory_)
        throw Ulzo::Core::InvalidOperationException("No window has been provided for the default-settings editor.");
    auto editor = editorFactory_();
    QWidget* window = editorWindowFactory_(std::move(editor), mainWindow_ ? mainWindow_() : nullptr);
    // The window function may decline by returning null; nothing is then shown.
    if (window) ShowModal(window);
}

void ShowWindowService::ShowAboutDialog() {
    if (!aboutDialogFactory_) throw Ulzo::Core::InvalidOperationException("No about dialog has been provided.");
    std::unique_ptr<QDialog> dialog = aboutDialogFactory_->Create();
    if (!dialog) return;
    // Create() takes no owner, so the parent is set afterwards. The flags are passed along because
    // setParent with the parent alone clears the window flags, and the dialog would become a
    // widget embedded in the main window.
    if (QWidget* owner = mainWindow_ ? mainWindow_() : nullptr) dialog->setParent(owner, dialog->windowFlags());
    // Ownership moves from the unique_ptr to Qt's delete-on-close; keeping both would delete the
    // dialog twice.
    ShowModal(dialog.release());
}

QFuture<std::string> ShowWindowService::ShowNameEntryDialogAsync() { return ShowNameEntryDialogAsync({}); }

QFuture<std::string> ShowWindowService::ShowNameEntryDialogAsync(const std::string& initialText) {
    // A child of the main window, so it goes with it; the name is then never given.
    auto* dialog = new Ulzo::Dialogs::NameDataEntryDialog(mainWindow_ ? mainWindow_() : nullptr);
    if (!initialText.empty()) dialog->SetText(QString::fromStdString(initialText));
    // The future is set up before the dialog is shown and returned before the user has answered.
    // The lambda ignores the result code and reads the text from the dialog, which must still
    // exist then.
    auto name = Ulzo::ServicesQt::AnswerOf<std::string>(dialog, [dialog](int) { return dialog->Text().toStdString(); });
    // Modal to the whole application, as before, but without an event loop of its own.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return name;
}

QFuture<std::optional<std::string>> ShowWindowService::ShowOpenFileDialogAsync(
    const std::string& title, const std::string& fileTypeName, const std::vector<std::string>& patterns,
    const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) {
    // The qualified name is essential: an unqualified call would choose this override again and
    // recurse without end.
    return ShowWindowServiceBase::ShowOpenFileDialogAsync(title, fileTypeName, patterns, appleUniformTypeIdentifiers,
                                                          mimeTypes);
}

QFuture<std::optional<std::string>> ShowWindowService::ShowSaveFileDialogAsync(
    const std::string& title, const std::string& suggestedFileName, const std::string& defaultExtension,
    const std::string& fileTypeName, const std::vector<std::string>& patterns,
    const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) {
    // Calls the base by name for the same reason. The first four arguments are all strings, so the
    // compiler cannot catch a mix-up in their order.
    return ShowWindowServiceBase::ShowSaveFileDialogAsync(title, suggestedFileName, defaultExtension, fileTypeName,
                                                          patterns, appleUniformTypeIdentifiers, mimeTypes);
}

}  // namespace Ulzo::Composition
