/*
 * Builds the editor's wording by joining fixed English phrases with the forms of a noun that the
 * caller's ReferenceDataNouns supplies. The functions keep no state and show nothing themselves.
 * The operation phrases feed FailureMessage, which sets them in the middle of a sentence, so they
 * start in lower case and carry no full stop.
 */
#include "editors/ReferenceDataEditorTexts.h"

#include <QDate>

namespace Ulzo::Editors {

std::string ReferenceDataEditorTexts::DeleteMessage(const ReferenceDataNouns& nouns, std::size_t rowCount) {
    // The parentheses limit the choice to the noun, since + binds tighter than ?:. One row takes
    // the singular, two or more the plural.
    return "Delete the selected " + (rowCount > 1 ? nouns.ShortPlural : nouns.ShortSingular) + "?";
}

std::string ReferenceDataEditorTexts::ImportDoneMessage(const ReferenceDataNouns& nouns, std::size_t itemCount) {
    return "Successfully imported " + std::to_string(itemCount) + " " + nouns.Plural + ".";
}

std::string ReferenceDataEditorTexts::NothingToExportTitle(const ReferenceDataNouns& nouns) {
    return "No " + nouns.TitlePlural + " to Export";
}

std::string ReferenceDataEditorTexts::NothingToExportMessage(const ReferenceDataNouns& nouns) {
    // TitlePlural opens the second sentence, where a capital is needed; Plural stands inside the
    // first.
    return "There are no valid " + nouns.Plural + " to export. " + nouns.TitlePlural + " must have names.";
}

std::string ReferenceDataEditorTexts::ExportPickerTitle(const ReferenceDataNouns& nouns) {
    return "Export " + nouns.ExportTitlePlural + " to CSV";
}

std::string ReferenceDataEditorTexts::SuggestedExportFileName(const ReferenceDataNouns& nouns) {
    // No extension is added here; the export picker is given "csv" separately.
    return nouns.FileNameStem + "_" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

std::string ReferenceDataEditorTexts::ExportDoneMessage(const ReferenceDataNouns& nouns, std::size_t itemCount,
                                                        const std::string& path) {
    return "Successfully exported " + std::to_string(itemCount) + " " + nouns.Plural + " to:\n" + path;
}

std::string ReferenceDataEditorTexts::RowsLeftOutTitle(std::size_t count) {
    // Splits at exactly one, as RowsLeftOutMessage does, so title and message agree in number.
    return count == 1 ? "Unnamed Row Not Saved" : "Unnamed Rows Not Saved";
}

std::string ReferenceDataEditorTexts::RowsLeftOutMessage(const ReferenceDataNouns& nouns, std::size_t count) {
    // The singular needs its own sentence because verb and pronouns change too, not just the noun.
    if (count == 1)
        return "1 " + nouns.Singular +
               " has no name, so it was left out of the save. Give it a name and save again, or it will be lost when "
               "this window closes.";
    return std::to_string(count) + " " + nouns.Plural +
           " have no name, so they were left out of the save. Give them names and save again, or they will be lost "
           "when this window closes.";
}

std::string ReferenceDataEditorTexts::ImportOperation(const ReferenceDataNouns& nouns) { return "importing " + nouns.Plural; }

std::string ReferenceDataEditorTexts::ExportOperation(const ReferenceDataNouns& nouns) { return "exporting " + nouns.Plural; }

std::string ReferenceDataEditorTexts::SaveOperation(const ReferenceDataNouns& nouns) {
    return "saving the " + nouns.Singular + " data";
}

std::string ReferenceDataEditorTexts::CloseOperation(const ReferenceDataNouns& nouns) {
    return "closing the " + nouns.Singular + " editor";
}

std::string ReferenceDataEditorTexts::FailureMessage(const std::string& operation, const std::string& errorMessage) {
    return "The following error occurred while " + operation + ":\r\n\r\n" + errorMessage;
}

}  // namespace Ulzo::Editors
