/*
 * Carries a study's event choices and its last found events between memory and the members of the
 * study's JSON object. Writing emits each of the two members only when there is something to keep.
 * Reading mirrors that: when just one member is present, the other half of the result keeps its
 * initial value.
 */
#include "workspace_models/StudyEventsJson.h"

#include "core/Exceptions.h"
#include "event_lists/EventsJson.h"

namespace Ulzo::WorkspaceModels {

using EventLists::SavedStudyEvents;
using Json = nlohmann::ordered_json;

// Emits members only, so the caller must already have the study's object open.
void StudyEventsJson::Write(Ulzo::Services::JsonWriter& writer, const SavedStudyEvents& saved) {
    if (!saved.Choices.IsDefault()) {
        writer.WritePropertyName(SettingsMember);
        writer.WriteValue(EventLists::ChoicesToJson(saved.Choices));
    }
    if (saved.Found) {
        writer.WritePropertyName(EventsMember);
        writer.WriteValue(EventLists::EventsToJson(saved.Found->Query, saved.Found->Result));
    }
}

std::optional<SavedStudyEvents> StudyEventsJson::Read(const Json& study, const std::string& studyName) {
    const auto settings = study.find(SettingsMember);
    const auto events = study.find(EventsMember);
    if (settings == study.end() && events == study.end()) return std::nullopt;
    SavedStudyEvents saved;
    // Whatever standard exception a value reader throws, callers see one exception type with the
    // reader's own text at its end.
    const auto read = [&](std::string_view member, auto readValue) {
        try {
            readValue();
        } catch (const std::exception& refused) {
            throw Core::InvalidDataException("The study '" + studyName + "' has \"" + std::string(member) +
                                             "\" that cannot be read: " + refused.what());
        }
    };
    if (settings != study.end()) read(SettingsMember, [&] { saved.Choices = EventLists::ChoicesFromJson(*settings); });
    if (events != study.end())
        read(EventsMember, [&] {
            saved.Found = std::make_shared<const EventLists::StoredEvents>(EventLists::EventsFromJson(*events));
        });
    return saved;
}

}  // namespace Ulzo::WorkspaceModels
