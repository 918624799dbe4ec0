/*
 * Turns the full body list into the visible rows and keeps these in step with the headers.
 * SetBodies groups the bodies by type and passes one flattened list to the base model; afterwards
 * a header's IsExpandedChanged signal leads to OnGroupExpandedChanged, which edits only the rows
 * below that header. groups_ outlives each SetBodies call, so a signal can also come from a header
 * that is not shown.
 */
#include "study_selection/GroupedBodiesModel.h"

#include <algorithm>
#include <set>

#include "study_selection/BodyGroupCatalog.h"

namespace Ulzo::StudySelection {

using EphemerisEngine::BodyType;

GroupedBodiesModel::GroupedBodiesModel(QObject* parent) : CheckListModel(parent) {}

GroupedBodiesModel::~GroupedBodiesModel() { groupsScope_.reset(); }

void GroupedBodiesModel::SetBodies(std::vector<BodyPtr> bodies) {
    bodies_ = std::move(bodies);
    std::set<BodyType> checkedTypes;
    // Gathered in a pass of its own, because a new header needs to know whether any body in the
    // whole list is checked.
    for (const auto& row : bodies_)
        if (row->IsSelected()) checkedTypes.insert(row->Body().Type());
    const bool anyChecked = !checkedTypes.empty();

    std::vector<std::pair<GroupPtr, std::vector<BodyPtr>>> groups;
    for (const auto& row : bodies_) {
        const BodyType type = row->Body().Type();
        // A search through a vector keeps the types in order of first occurrence, which a map
        // would lose.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [type](const auto& group) { return group.first->BodyType() == type; });
        if (it == groups.end()) {
            groups.emplace_back(GetOrCreateGroup(type, checkedTypes.contains(type), anyChecked),
                                std::vector<BodyPtr>{});
            // emplace_back may move the storage, so the iterator is taken anew.
            it = std::prev(groups.end());
        }
        it->second.push_back(row);
    }
    std::vector<RowPtr> shown;
    for (const auto& [group, rows] : groups) {
        shown.push_back(group);
        if (group->IsExpanded()) shown.insert(shown.end(), rows.begin(), rows.end());
    }
    SetRows(std::move(shown));
}

GroupedBodiesModel::GroupPtr GroupedBodiesModel::GroupAt(int row) const {
    return std::dynamic_pointer_cast<SelectableBodyGroup>(RowAt(row));
}

GroupedBodiesModel::GroupPtr GroupedBodiesModel::GetOrCreateGroup(BodyType type, bool hasSelected, bool anySelected) {
    // The selection arguments count only when a header is created; a known one ignores them.
    if (auto it = groups_.find(type); it != groups_.end()) return it->second;
    auto group = BodyGroupCatalog::CreateGroup(type, hasSelected, anySelected);
    // A shared pointer captured in the header's own connection would keep the header alive through
    // itself.
    const SelectableBodyGroup* raw = group.get();
    connect(group.get(), &SelectableBodyGroup::IsExpandedChanged, groupsScope_.get(),
            [this, raw] { OnGroupExpandedChanged(raw); });
    groups_.emplace(type, group);
    return group;
}

void GroupedBodiesModel::OnGroupExpandedChanged(const SelectableBodyGroup* group) {
    const int headerAt = IndexOf(group);
    if (headerAt < 0) return;
    emit GroupToggling(group);
    const int first = headerAt + 1;
    if (group->IsExpanded()) {
        std::vector<RowPtr> revealed;
        for (const auto& row : bodies_)
            if (row->Body().Type() == group->BodyType()) revealed.push_back(row);
        InsertRowsAt(first, revealed);
        return;
    }
    int count = 0;
    // Stops at the next header or the end, where the cast gives null. With a header at 4 and three
    // bodies, rows 5 to 7 go.
    while (const auto* body = dynamic_cast<const SelectableBody*>(RowAt(first + count).get())) {
        if (body->Body().Type() != group->BodyType()) break;
        ++count;
    }
    RemoveRowsAt(first, count);
}

}  // namespace Ulzo::StudySelection
