#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <vector>

#include "study_selection/CheckListModel.h"
#include "study_selection/SelectableBody.h"
#include "study_selection/SelectableBodyGroup.h"

namespace Ulzo::StudySelection {

// The rows of the grouped bodies list: per body type, in the order the types
// first occur, a header row, then that type's bodies while the header is
// open. Folding a header removes or inserts exactly its bodies' rows. Headers
// keep their expansion for as long as the model lives, so a switch to
// another body table shows the groups seen before as they were left.
class GroupedBodiesModel final : public CheckListModel {
    Q_OBJECT

public:
    using BodyPtr = std::shared_ptr<SelectableBody>;
    using GroupPtr = std::shared_ptr<SelectableBodyGroup>;

    explicit GroupedBodiesModel(QObject* parent = nullptr);
    ~GroupedBodiesModel() override;

    // Every body row, shown or folded away, in the order given.
    const std::vector<BodyPtr>& Bodies() const { return bodies_; }
    void SetBodies(std::vector<BodyPtr> bodies);
    // Null when the row is not a header.
    GroupPtr GroupAt(int row) const;

signals:
    // Before a header's bodies come or go because it was folded or unfolded.
    void GroupToggling(const SelectableBodyGroup* group);

private:
    GroupPtr GetOrCreateGroup(EphemerisEngine::BodyType type, bool hasSelected, bool anySelected);
    void OnGroupExpandedChanged(const SelectableBodyGroup* group);

    std::vector<BodyPtr> bodies_;
    std::map<EphemerisEngine::BodyType, GroupPtr> groups_;
    // The context of the connections to the headers; it goes first.
    std::unique_ptr<QObject> groupsScope_ = std::make_unique<QObject>();
};

}  // namespace Ulzo::StudySelection
