#pragma once

#include <QObject>
#include <string>

#include "ephemeris/StudyEnums.h"
#include "library/INamedItem.h"
#include "objectmodel/PropertyChange.h"

namespace Ulzo::StudySelection {

// The header row of one body type in the grouped bodies list; it only folds
// and unfolds its rows and is never checked.
class SelectableBodyGroup final : public QObject, public Library::INamedItem {
    Q_OBJECT
    Q_PROPERTY(bool IsExpanded READ IsExpanded WRITE SetIsExpanded NOTIFY IsExpandedChanged)

public:
    SelectableBodyGroup(EphemerisEngine::BodyType bodyType, std::string name, bool isExpanded);

    EphemerisEngine::BodyType BodyType() const { return bodyType_; }
    const std::string& Name() const override { return name_; }
    // The header text without spaces, then "BodyGroup".
    const std::string& AutomationId() const { return automationId_; }
    bool IsExpanded() const { return isExpanded_; }
    void SetIsExpanded(bool value) {
        ObjectModel::AssignProperty(this, isExpanded_, value, &SelectableBodyGroup::IsExpandedChanged);
    }

signals:
    void IsExpandedChanged();

private:
    const EphemerisEngine::BodyType bodyType_;
    const std::string name_;
    const std::string automationId_;
    bool isExpanded_;
};

}  // namespace Ulzo::StudySelection
