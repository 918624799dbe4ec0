#pragma once

#include <QObject>
#include <string>

#include "ephemeris/Body.h"
#include "objectmodel/PropertyChange.h"
#include "study_selection/ISelectableItem.h"

namespace Ulzo::StudySelection {

// One body of a study's body list as a check-list row. Rows compare by
// identity; "the same body" is always the same body number.
class SelectableBody : public ISelectableItem {
    Q_OBJECT

public:
    explicit SelectableBody(EphemerisEngine::Body body, bool isSelected = false)
        : body_(std::move(body)), name_(body_.Name()), isSelected_(isSelected) {}

    const EphemerisEngine::Body& Body() const { return body_; }
    const std::string& Name() const override { return name_; }
    bool IsSelected() const override { return isSelected_; }
    void SetIsSelected(bool value) override {
        ObjectModel::AssignProperty(this, isSelected_, value, &SelectableBody::IsSelectedChanged);
    }

private:
    const EphemerisEngine::Body body_;
    const std::string name_;
    bool isSelected_;
};

}  // namespace Ulzo::StudySelection
