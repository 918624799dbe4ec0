#pragma once

#include <QFuture>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ulzo::Services {

// One entry of a picker's file-type list, for example "CSV Files" with
// "*.csv", "public.comma-separated-values-text" and "text/csv".
struct FilePickerFileType {
    std::string Name;
    std::vector<std::string> Patterns;
    std::vector<std::string> AppleUniformTypeIdentifiers;
    std::vector<std::string> MimeTypes;
};

struct FilePickerOpenOptions {
    std::string Title;
    std::vector<FilePickerFileType> FileTypeFilter;
    bool AllowMultiple = false;
};

struct FilePickerSaveOptions {
    std::string Title;
    std::string SuggestedFileName;
    std::string DefaultExtension;
    std::vector<FilePickerFileType> FileTypeChoices;
};

// A file the user picked; it may be somewhere that has no local path.
struct PickedFile {
    std::optional<std::string> LocalPath;
};

// The platform's file pickers, bound to the main window. They only choose a
// file; they never create, open or check it. Each shows its picker and
// returns at once; the future finishes on the UI thread when it closes.
class IStorageProvider {
public:
    virtual ~IStorageProvider() = default;
    // The picked files; none when the user cancelled.
    virtual QFuture<std::vector<PickedFile>> OpenFilePicker(const FilePickerOpenOptions& options) = 0;
    virtual QFuture<std::optional<PickedFile>> SaveFilePicker(const FilePickerSaveOptions& options) = 0;
};

// The file pickers for view models, which never touch a window. The
// application's window service derives from it.
class ShowWindowServiceBase {
public:
    // Returns the main window's storage provider, or null while there is no window.
    using StorageProviderFactory = std::function<std::shared_ptr<IStorageProvider>()>;

    explicit ShowWindowServiceBase(StorageProviderFactory storageProviderFactory);
    virtual ~ShowWindowServiceBase() = default;

    // The chosen file's local path, once the picker has closed; none when
    // there is no window, the user cancelled, or the file has no local path.
    QFuture<std::optional<std::string>> ShowOpenFileDialogAsync(
        const std::string& title, const std::string& fileTypeName, const std::vector<std::string>& patterns,
        const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes);

    QFuture<std::optional<std::string>> ShowSaveFileDialogAsync(
        const std::string& title, const std::string& suggestedFileName, const std::string& defaultExtension,
        const std::string& fileTypeName, const std::vector<std::string>& patterns,
        const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes);

private:
    StorageProviderFactory storageProviderFactory_;
};

}  // namespace Ulzo::Services
