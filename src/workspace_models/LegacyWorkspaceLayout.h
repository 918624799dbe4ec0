#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "services/JsonWriter.h"
#include "workspace_models/StudyTypePolymorphism.h"
#include "workspace_models/UlzoJsonSerializerContext.h"

namespace Ulzo::WorkspaceModels {

// One element of "StudyViewModels": the kind, its embedded model and the grid
// layout stored beside it (none when absent or null).
struct LegacyStudyEntry {
    const StudyTypePolymorphism::DerivedType* Kind = nullptr;
    std::shared_ptr<Ulzo::Records::Study> Study;
    std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> Layout;
};

// What a workspace file without "SchemaVersion" holds: the serialised
// workspace view model of earlier versions. The settings may be none.
struct LegacyWorkspaceContent {
    std::shared_ptr<WorkspaceModels::Workspace> Workspace;
    std::shared_ptr<WorkspaceModels::DefaultSettingsModel> DefaultSettingsModel;
    std::vector<LegacyStudyEntry> StudyViewModels;
};

// The older workspace layout, read only; saving always writes the current
// one. The same study element is the form in which a study is copied.
class LegacyWorkspaceLayout {
public:
    // None for the JSON literal null. Each element of "StudyViewModels" must
    // begin with "$type" naming a study view-model kind and hold that kind's
    // model; "Workspace" and "StudyViewModels" are required (checked once the
    // whole object is read). Every failure throws; nothing partial is returned.
    static std::shared_ptr<LegacyWorkspaceContent> Read(std::string_view content);
    // The same from the parsed top-level value; `records`, when given, holds
    // the records of each element of "StudyViewModels" read apart, in order.
    using SeparateRecords = UlzoJsonSerializerContext::SeparateRecords;
    static std::shared_ptr<LegacyWorkspaceContent> ReadValue(const UlzoJsonSerializerContext::Json& root,
                                                        std::vector<SeparateRecords>* records = nullptr);

    // {"$type", model member, "DataGridLayout", "Id"}.
    static void WriteStudy(Ulzo::Services::JsonWriter& writer, const Ulzo::Records::Study& study,
                           const Ulzo::StudyLayouts::DataGridLayout* layout);
    static LegacyStudyEntry ReadStudy(const UlzoJsonSerializerContext::Json& value, SeparateRecords* records = nullptr);
};

}  // namespace Ulzo::WorkspaceModels
