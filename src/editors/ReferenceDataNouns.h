#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Ulzo::Editors {

// The wording of one reference-data editor: the nouns its prompts, reports,
// file-picker titles and suggested file names are built from.
struct ReferenceDataNouns {
    std::string Singular;           // in running text, one: "location"
    std::string Plural;             // in running text, several: "locations"
    std::string ShortSingular;      // the delete prompt, one
    std::string ShortPlural;        // the delete prompt, several
    std::string TitlePlural;        // titles and sentence starts: "Locations"
    std::string ExportTitlePlural;  // the export picker's title
    std::string FileNameStem;       // start of the suggested export file name

    bool operator==(const ReferenceDataNouns&) const = default;

    std::string ToString() const {
        return "ReferenceDataNouns { Singular = " + Singular + ", Plural = " + Plural + ", ShortSingular = " +
               ShortSingular + ", ShortPlural = " + ShortPlural + ", TitlePlural = " + TitlePlural +
               ", ExportTitlePlural = " + ExportTitlePlural + ", FileNameStem = " + FileNameStem + " }";
    }
};

}  // namespace Ulzo::Editors

template <>
struct std::hash<Ulzo::Editors::ReferenceDataNouns> {
    std::size_t operator()(const Ulzo::Editors::ReferenceDataNouns& nouns) const noexcept {
        std::size_t hash = 0;
        for (const std::string* field : {&nouns.Singular, &nouns.Plural, &nouns.ShortSingular, &nouns.ShortPlural,
                                         &nouns.TitlePlural, &nouns.ExportTitlePlural, &nouns.FileNameStem})
            hash = hash * 31 + std::hash<std::string>()(*field);
        return hash;
    }
};
