#pragma once

#include <memory>
#include <vector>

#include "shell/app/DefaultSettingsViewModelBase.h"
#include "shell/models/DefaultSettingsModel.h"

namespace Ulzo::ViewModels {

// One side of the editor over this application's defaults, which add the
// start time, the interval and the time unit.
class DefaultSettingsViewModel final
    : public Vantel::AppShell::ViewModels::DefaultSettingsViewModelBase<Ulzo::Models::DefaultSettingsModel> {
public:
    using Model = Ulzo::Models::DefaultSettingsModel;

    explicit DefaultSettingsViewModel(std::shared_ptr<Model> settings);

    Vantel::SwissEphemeris::Ticks StartTime() const { return Working().StartTime; }
    void SetStartTime(Vantel::SwissEphemeris::Ticks value);
    int Interval() const { return Working().Interval; }
    void SetInterval(int value);
    Choice<Vantel::SwissEphemeris::TimeUnit>& TimeUnitChoice() const { return *timeUnitChoice_; }

    void CopySettings(const Model& source, Model& target) override;

private:
    static std::vector<Vantel::SwissEphemeris::TimeUnit> AllowedTimeUnits();

    std::unique_ptr<Choice<Vantel::SwissEphemeris::TimeUnit>> timeUnitChoice_;
};

}  // namespace Ulzo::ViewModels
