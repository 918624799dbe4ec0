#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "event_lists/StudyEventsHolder.h"
#include "study_layouts/DataGridLayout.h"
#include "workspace_models/Workspace.h"

namespace Ulzo::WorkspaceModels {

// Grid layouts by study id, in the order they were added; replacing an entry
// keeps its place, so the file lists layouts in the order of the studies.
class StudyLayoutMap {
public:
    using Layout = std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout>;
    using Entry = std::pair<std::string, Layout>;

    void Set(const std::string& id, Layout layout) {
        if (auto* entry = FindEntry(id)) entry->second = std::move(layout);
        else entries_.emplace_back(id, std::move(layout));
    }
    Layout Find(const std::string& id) const {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
        return it == entries_.end() ? nullptr : it->second;
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    Entry* FindEntry(const std::string& id) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
        return it == entries_.end() ? nullptr : &*it;
    }
    std::vector<Entry> entries_;
};

// What a workspace file holds. A save builds one over the workspace's live
// objects and writes a snapshot of it.
template <class TSettings, class TStudy>
class WorkspaceDocumentOf {
public:
    virtual ~WorkspaceDocumentOf() = default;

    static constexpr int CurrentSchemaVersion = 2;

    int SchemaVersion = CurrentSchemaVersion;
    std::shared_ptr<WorkspaceModels::Workspace> Workspace = std::make_shared<WorkspaceModels::Workspace>("");
    std::shared_ptr<TSettings> DefaultSettings;
    std::vector<std::shared_ptr<TStudy>> Studies;
    StudyLayoutMap StudyLayouts;
    // What a study keeps of its Events tab, by the study; none for most.
    std::unordered_map<const TStudy*, EventLists::SavedStudyEvents> StudyEvents;

    const EventLists::SavedStudyEvents* EventsOf(const TStudy* study) const {
        const auto found = StudyEvents.find(study);
        return found == StudyEvents.end() ? nullptr : &found->second;
    }
};

}  // namespace Ulzo::WorkspaceModels
