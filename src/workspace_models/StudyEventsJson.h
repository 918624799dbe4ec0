#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "event_lists/StudyEventsHolder.h"
#include "services/JsonWriter.h"

namespace Ulzo::WorkspaceModels {

// What a study keeps of its Events tab, as members of the study's object in
// the workspace file: "EventSettings" (the choices, written when they are not
// the defaults) and "Events" (the events last found with their query).
// A study with neither is written as before they existed.
struct StudyEventsJson {
    static constexpr std::string_view SettingsMember = "EventSettings";
    static constexpr std::string_view EventsMember = "Events";

    static void Write(Ulzo::Services::JsonWriter& writer, const EventLists::SavedStudyEvents& saved);
    // None for a study object with neither member. Throws
    // InvalidDataException naming the study, the member and what is wrong.
    static std::optional<EventLists::SavedStudyEvents> Read(const nlohmann::ordered_json& study,
                                                            const std::string& studyName);
};

}  // namespace Ulzo::WorkspaceModels
