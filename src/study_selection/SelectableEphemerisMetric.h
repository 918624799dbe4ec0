#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "ephemeris/StudyEnums.h"
#include "objectmodel/PropertyChange.h"
#include "study_selection/ISelectableMetric.h"

namespace Ulzo::StudySelection {

// One of the five metrics of an ephemerides study as a check-list row. The
// plane gate may hold the row at a forced state; the row then remembers what
// the user chose, and shows that choice again once released.
class SelectableEphemerisMetric : public ISelectableMetric {
    Q_OBJECT
    Q_PROPERTY(std::string Name READ Name WRITE SetName NOTIFY NameChanged)

public:
    SelectableEphemerisMetric(EphemerisEngine::EphemerisMetric metric, std::string name, bool isSelected = false)
        : name_(std::move(name)), metric_(metric), isSelected_(isSelected) {}

    bool IsSelected() const override { return isSelected_; }
    // Under a hold, or while unavailable, the request is remembered as the
    // user's choice and announced, even when the shown state cannot follow.
    void SetIsSelected(bool value) override;
    bool IsAvailable() const override { return isAvailable_; }
    void SetIsAvailable(bool value) {
        ObjectModel::AssignProperty(this, isAvailable_, value, &SelectableEphemerisMetric::IsAvailableChanged);
    }
    std::optional<bool> OverriddenSelection() const override { return overriddenSelection_; }
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) {
        ObjectModel::AssignProperty(this, name_, std::move(name), &SelectableEphemerisMetric::NameChanged);
    }
    EphemerisEngine::EphemerisMetric Metric() const { return metric_; }

    bool IsHeld() const { return overriddenSelection_.has_value(); }
    // The state the study keeps (KeptSelection).
    bool ChosenSelection() const { return KeptSelection(*this); }
    void Hold(bool forced);
    void Release();

    static std::string GetDisplayName(EphemerisEngine::EphemerisMetric metric, EphemerisEngine::ReferencePlane plane);

signals:
    void NameChanged();

private:
    void RequestUnderHold(bool requested, bool shown);
    bool AssignOverriddenSelection(std::optional<bool> value);
    bool AssignIsSelected(bool value);

    std::string name_;
    const EphemerisEngine::EphemerisMetric metric_;
    bool isSelected_;
    bool isAvailable_ = true;
    std::optional<bool> overriddenSelection_;
};

}  // namespace Ulzo::StudySelection
