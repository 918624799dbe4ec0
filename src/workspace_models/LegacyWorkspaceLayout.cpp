/*
 * Turns a parsed workspace tree of the older layout into model objects, and writes single studies
 * in the same element form. Text is parsed first and then takes the same path as a ready tree,
 * which hands each study element to the study reader. There the leading type member selects the
 * kind, and the kind tells which other member holds the model. The writer keeps that order so that
 * its output can be read back.
 */
#include "workspace_models/LegacyWorkspaceLayout.h"

#include <typeindex>

#include "services/IOException.h"

namespace Ulzo::WorkspaceModels {

using Json = UlzoJsonSerializerContext::Json;
using Ulzo::Services::JsonException;

namespace {

constexpr std::string_view NotAWorkspace = "The file is not an Ulzo workspace: it holds no ";

}  // namespace

std::shared_ptr<LegacyWorkspaceContent> LegacyWorkspaceLayout::Read(std::string_view content) {
    return ReadValue(UlzoJsonSerializerContext::Parse(content));
}

std::shared_ptr<LegacyWorkspaceContent> LegacyWorkspaceLayout::ReadValue(const Json& root, std::vector<SeparateRecords>* records) {
    if (root.is_null()) return nullptr;
    if (!root.is_object()) throw JsonException("The workspace file does not hold a JSON object.");

    auto workspace = std::make_shared<LegacyWorkspaceContent>();
    bool hasStudies = false;
    // Members may come in any order and unknown ones are passed over, so what is required can be
    // checked only after the loop.
    for (const auto& [member, item] : root.items()) {
        if (member == "Workspace") {
            workspace->Workspace = UlzoJsonSerializerContext::ReadWorkspace(item);
        } else if (member == "DefaultSettingsModel") {
            workspace->DefaultSettingsModel = UlzoJsonSerializerContext::ReadWorkspaceDefaultSettings(item);
        } else if (member == "StudyViewModels") {
            workspace->StudyViewModels.clear();
            // A null list counts as missing and is refused below, whereas an empty array is a
            // valid workspace without studies.
            hasStudies = !item.is_null();
            if (!hasStudies) continue;
            if (!item.is_array()) throw JsonException("The JSON value of \"StudyViewModels\" is not an array.");
            // Records are matched to studies by position; elements beyond the end of the list get
            // a null pointer.
            for (std::size_t index = 0; index < item.size(); ++index)
                workspace->StudyViewModels.push_back(
                    ReadStudy(item[index], records && index < records->size() ? &(*records)[index] : nullptr));
        }
    }
    if (!workspace->Workspace) throw JsonException(std::string(NotAWorkspace) + "Workspace.");
    if (!hasStudies) throw JsonException(std::string(NotAWorkspace) + "StudyViewModels.");
    return workspace;
}

LegacyStudyEntry LegacyWorkspaceLayout::ReadStudy(const Json& value, SeparateRecords* records) {
    if (!value.is_object()) throw JsonException("A study of the workspace file is not a JSON object.");
    const auto first = value.begin();
    // The test for the end comes first because an empty object has no first member to look at.
    if (first == value.end() || first.key() != StudyTypePolymorphism::DiscriminatorMember || !first->is_string())
        throw JsonException("A study object must begin with its \"$type\" member.");
    const auto& discriminator = first->get_ref<const std::string&>();
    LegacyStudyEntry entry;
    entry.Kind = StudyTypePolymorphism::FindByViewModelDiscriminator(discriminator);
    if (!entry.Kind) throw JsonException("The study type \"" + discriminator + "\" is not known.");

    // The model member is named after the kind's model class; a study's name,
    // settings and records come only from there.
    for (const auto& [member, item] : value.items()) {
        // A null model is treated like an absent one and leads to the exception after the loop.
        if (member == entry.Kind->Discriminator && !item.is_null()) {
            entry.Study = UlzoJsonSerializerContext::ReadStudyOfType(item, entry.Kind->Discriminator, records);
        } else if (member == "DataGridLayout") {
            entry.Layout = UlzoJsonSerializerContext::ReadLayout(item);
        }
    }
    if (!entry.Study) throw JsonException("A study of the workspace file holds no " + entry.Kind->Discriminator + ".");
    return entry;
}

void LegacyWorkspaceLayout::WriteStudy(Ulzo::Services::JsonWriter& writer, const Ulzo::Records::Study& study,
                                       const Ulzo::StudyLayouts::DataGridLayout* layout) {
    // Looked up before anything is written, so an unregistered class throws without leaving a
    // half-written object in the writer.
    const auto* kind = StudyTypePolymorphism::FindByModelType(std::type_index(typeid(study)));
    if (!kind) throw JsonException("The study class is not registered for the workspace file.");
    writer.StartObject();
    // Has to stay the first member, since ReadStudy refuses an element that begins with anything
    // else.
    writer.WritePropertyName(StudyTypePolymorphism::DiscriminatorMember);
    writer.WriteString(kind->ViewModelDiscriminator);
    writer.WritePropertyName(kind->Discriminator);
    UlzoJsonSerializerContext::Write(writer, study, false);
    writer.WritePropertyName("DataGridLayout");
    if (layout) UlzoJsonSerializerContext::Write(writer, *layout);
    else writer.WriteNull();
    // ReadStudy does not use this member; it takes the study from the model member alone.
    writer.WritePropertyName("Id");
    writer.WriteString(study.Id());
    writer.EndObject();
}

}  // namespace Ulzo::WorkspaceModels
