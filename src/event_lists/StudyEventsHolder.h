#pragma once

#include <memory>

#include "event_lists/EventChoices.h"
#include "event_lists/EventsJson.h"

namespace Ulzo::EventLists {

// What a study keeps of its Events tab in the workspace file: the choices,
// and the events last found with the query that found them. Immutable once
// made, so a save's snapshot shares it.
struct SavedStudyEvents {
    EventChoices Choices;
    std::shared_ptr<const StoredEvents> Found;

    // Nothing to write: a study saved without it reads as before.
    bool IsEmpty() const { return Choices.IsDefault() && !Found; }
};

// Implemented by the study view model that holds an Events tab, so the
// workspace file can take and give back what it keeps of it.
class IStudyEventsHolder {
public:
    virtual ~IStudyEventsHolder() = default;
    virtual SavedStudyEvents SavedEvents() const = 0;
    // Shows what a file held, without a search.
    virtual void RestoreEvents(const SavedStudyEvents& saved) = 0;
};

}  // namespace Ulzo::EventLists
