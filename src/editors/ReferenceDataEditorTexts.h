#pragma once

#include <cstddef>
#include <string>

#include "editors/ReferenceDataNouns.h"

namespace Ulzo::Editors {

// The titles and messages of a reference-data editor, made from its nouns.
struct ReferenceDataEditorTexts {
    static constexpr const char* DeleteTitle = "Confirmation Request";
    static constexpr const char* ImportPickerTitle = "Select CSV File to Import";
    static constexpr const char* ImportDoneTitle = "Import Successful";
    static constexpr const char* ExportDoneTitle = "Export Successful";
    static constexpr const char* UnsavedChangesTitle = "Unsaved Changes";
    static constexpr const char* UnsavedChangesMessage = "Would you like to save your changes before closing?";

    static std::string DeleteMessage(const ReferenceDataNouns& nouns, std::size_t rowCount);
    static std::string ImportDoneMessage(const ReferenceDataNouns& nouns, std::size_t itemCount);
    static std::string NothingToExportTitle(const ReferenceDataNouns& nouns);
    static std::string NothingToExportMessage(const ReferenceDataNouns& nouns);
    static std::string ExportPickerTitle(const ReferenceDataNouns& nouns);
    // The stem, "_" and the local date as yyyy-MM-dd.
    static std::string SuggestedExportFileName(const ReferenceDataNouns& nouns);
    static std::string ExportDoneMessage(const ReferenceDataNouns& nouns, std::size_t itemCount, const std::string& path);
    static std::string RowsLeftOutTitle(std::size_t count);
    static std::string RowsLeftOutMessage(const ReferenceDataNouns& nouns, std::size_t count);

    // "importing locations", "exporting locations", "saving the location
    // data", "closing the location editor".
    static std::string ImportOperation(const ReferenceDataNouns& nouns);
    static std::string ExportOperation(const ReferenceDataNouns& nouns);
    static std::string SaveOperation(const ReferenceDataNouns& nouns);
    static std::string CloseOperation(const ReferenceDataNouns& nouns);
    // "The following error occurred while <operation>:", a blank line and the message.
    static std::string FailureMessage(const std::string& operation, const std::string& errorMessage);
};

}  // namespace Ulzo::Editors
