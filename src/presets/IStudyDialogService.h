#pragma once

#include <QFuture>
#include <optional>
#include <string>
#include <vector>

namespace Ulzo::Presets {

// The dialogs that study and preset commands open.
class IStudyDialogService {
public:
    virtual ~IStudyDialogService() = default;
    // The entered name, trimmed; empty when the user cancels or closes the dialog.
    virtual QFuture<std::string> ShowNameEntryDialogAsync() = 0;
    virtual QFuture<std::string> ShowNameEntryDialogAsync(const std::string& initialText) = 0;
    // The chosen local path; none when cancelled.
    virtual QFuture<std::optional<std::string>> ShowSaveFileDialogAsync(
        const std::string& title, const std::string& suggestedFileName, const std::string& defaultExtension,
        const std::string& fileTypeName, const std::vector<std::string>& patterns,
        const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) = 0;
};

}  // namespace Ulzo::Presets
