/*
 * Shows the open and save dialogs through a storage provider and returns the chosen local path.
 * The factory is asked again for each dialog, so no provider is kept between calls. An empty
 * result means either that there was no provider or that nothing was picked; callers cannot tell
 * the two apart.
 */
#include "services/AppServices/ShowWindowServiceBase.h"

#include "core/Exceptions.h"

namespace Vantel::AppServices::Core {

ShowWindowServiceBase::ShowWindowServiceBase(StorageProviderFactory storageProviderFactory)
    : storageProviderFactory_(std::move(storageProviderFactory)) {
    // Tests the member, because the parameter has already been moved from.
    if (!storageProviderFactory_) throw ArgumentException("storageProviderFactory must not be null");
}

std::optional<std::string> ShowWindowServiceBase::ShowOpenFileDialogAsync(
    const std::string& title, const std::string& fileTypeName, const std::vector<std::string>& patterns,
    const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) {
    const auto provider = storageProviderFactory_();
    if (!provider) return std::nullopt;
    const auto picked =
        provider->OpenFilePicker({title, {{fileTypeName, patterns, appleUniformTypeIdentifiers, mimeTypes}}, false});
    if (picked.empty()) return std::nullopt;
    // Calling front() on an empty list is undefined, so this relies on the check above.
    return picked.front().LocalPath;
}

std::optional<std::string> ShowWindowServiceBase::ShowSaveFileDialogAsync(
    const std::string& title, const std::string& suggestedFileName, const std::string& defaultExtension,
    const std::string& fileTypeName, const std::vector<std::string>& patterns,
    const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) {
    const auto provider = storageProviderFactory_();
    if (!provider) return std::nullopt;
    const auto picked = provider->SaveFilePicker(
        {title, suggestedFileName, defaultExtension, {{fileTypeName, patterns, appleUniformTypeIdentifiers, mimeTypes}}});
    if (!picked) return std::nullopt;
    return picked->LocalPath;
}

}  // namespace Vantel::AppServices::Core
