/*
 * Copies a fixed group of settings out of a study and back, compares them with their defaults and
 * checks them. A setting added to the group has to be carried through Of, ApplyTo and IsDefault,
 * or it is lost on the way.
 */
#include "records/SettingsBeyondSchema2.h"

#include "records/StoredSettingsRules.h"
#include "records/Studies.h"

namespace Ulzo::Records {

bool SettingsBeyondSchema2::IsDefault() const {
    // The default ayanamsa's reference fields mean nothing and are not stored.
    return TimeScale == EphemerisEngine::TimeScale::Local && !KeepClockTime && Ayanamsa.IsDefault() &&
           CellFormat.IsDefault() && TimeColumns.IsDefault();
}

SettingsBeyondSchema2 SettingsBeyondSchema2::Of(const RecordGeneratorStudy& study) {
    // The values are matched by position, so their order must be that of the struct's fields.
    return {study.TimeScale, study.KeepClockTime, study.Ayanamsa, study.CellFormat, study.TimeColumns};
}

void SettingsBeyondSchema2::ApplyTo(RecordGeneratorStudy& study) const {
    study.TimeScale = TimeScale;
    study.KeepClockTime = KeepClockTime;
    study.Ayanamsa = Ayanamsa;
    study.CellFormat = CellFormat;
    study.TimeColumns = TimeColumns;
}

void SettingsBeyondSchema2::Validate(const std::string& holder) const {
    StoredSettingsRules::CheckDefined(holder, "TimeScale", TimeScale);
    StoredSettingsRules::CheckAyanamsa(holder, Ayanamsa);
    StoredSettingsRules::CheckCellFormat(holder, CellFormat);
}

}  // namespace Ulzo::Records
