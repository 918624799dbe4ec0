#pragma once

#include <memory>
#include <vector>

#include "presets/RecordStudyCapabilities.h"
#include "shell/app/DefaultSettingsViewModelBase.h"
#include "shell/models/DefaultSettingsModel.h"

namespace Ulzo::ViewModels {

// One side of the editor over this application's defaults, which add the
// start time, the interval and the time unit.
class DefaultSettingsViewModel final
    : public Vantel::AppShell::ViewModels::DefaultSettingsViewModelBase<Ulzo::Models::DefaultSettingsModel> {
public:
    using Model = Ulzo::Models::DefaultSettingsModel;

    // The locations are the list a side offers; the capabilities say which
    // time units it offers.
    DefaultSettingsViewModel(std::shared_ptr<Model> settings, std::shared_ptr<LocationsDataService> locations,
                             const Vantel::AppServices::SwissEph::RecordStudyCapabilities& capabilities);

    Vantel::SwissEphemeris::Ticks StartTime() const { return Working().StartTime; }
    void SetStartTime(Vantel::SwissEphemeris::Ticks value);
    int Interval() const { return Working().Interval; }
    void SetInterval(int value);
    Choice<Vantel::SwissEphemeris::TimeUnit>& TimeUnitChoice() const { return *timeUnitChoice_; }

    void CopySettings(const Model& source, Model& target) override;

private:
    static std::vector<Vantel::SwissEphemeris::TimeUnit> AllowedTimeUnits(
        const Vantel::AppServices::SwissEph::RecordStudyCapabilities& capabilities);

    std::unique_ptr<Choice<Vantel::SwissEphemeris::TimeUnit>> timeUnitChoice_;
};

}  // namespace Ulzo::ViewModels
