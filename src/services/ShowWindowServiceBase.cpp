/*
 * Turns a file picker request into a future that holds one local path or none. Each call asks the
 * factory again for the provider, so it works with the window present at that moment, then passes
 * the file type as a list of one and reduces the picker's answer in a continuation.
 */
#include "services/ShowWindowServiceBase.h"

#include "core/Exceptions.h"

namespace Ulzo::Services {

ShowWindowServiceBase::ShowWindowServiceBase(StorageProviderFactory storageProviderFactory)
    : storageProviderFactory_(std::move(storageProviderFactory)) {
    // An empty function would otherwise throw only when the first dialog is asked for.
    if (!storageProviderFactory_) throw Core::ArgumentException("storageProviderFactory must not be null");
}

QFuture<std::optional<std::string>> ShowWindowServiceBase::ShowOpenFileDialogAsync(
    const std::string& title, const std::string& fileTypeName, const std::vector<std::string>& patterns,
    const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) {
    const auto provider = storageProviderFactory_();
    // This future is already finished, so the caller can attach the same continuation whether or
    // not a window exists.
    if (!provider) return QtFuture::makeReadyFuture(std::optional<std::string>());
    return provider->OpenFilePicker({title, {{fileTypeName, patterns, appleUniformTypeIdentifiers, mimeTypes}}, false})
        .then([](const std::vector<PickedFile>& picked) {
            // The picker was asked for a single file, so only the first is looked at; testing for
            // an empty list first matters because front() on one is undefined.
            return picked.empty() ? std::nullopt : picked.front().LocalPath;
        });
}

QFuture<std::optional<std::string>> ShowWindowServiceBase::ShowSaveFileDialogAsync(
    const std::string& title, const std::string& suggestedFileName, const std::string& defaultExtension,
    const std::string& fileTypeName, const std::vector<std::string>& patterns,
    const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) {
    const auto provider = storageProviderFactory_();
    if (!provider) return QtFuture::makeReadyFuture(std::optional<std::string>());
    return provider
        ->SaveFilePicker({title,
                          suggestedFileName,
                          defaultExtension,
                          {{fileTypeName, patterns, appleUniformTypeIdentifiers, mimeTypes}}})
        .then([](const std::optional<PickedFile>& picked) { return picked ? picked->LocalPath : std::nullopt; });
}

}  // namespace Ulzo::Services
