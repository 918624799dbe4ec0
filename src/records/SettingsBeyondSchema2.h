#pragma once

#include <string>

#include "ephemeris/Ayanamsa.h"
#include "ephemeris/CellFormat.h"
#include "ephemeris/StudyEnums.h"
#include "records/TimeColumns.h"

namespace Ulzo::Records {

class RecordGeneratorStudy;

// A study's settings that workspace files of schema 2, which earlier
// versions read, have no place for: the time scale, keeping the clock time,
// the ayanamsa, the cell format and the time columns. The default settings
// hold them for new studies as a study does, under the same rules.
struct SettingsBeyondSchema2 {
    EphemerisEngine::TimeScale TimeScale = EphemerisEngine::TimeScale::Local;
    bool KeepClockTime = false;
    EphemerisEngine::Ayanamsa Ayanamsa;
    EphemerisEngine::CellFormat CellFormat;
    Records::TimeColumns TimeColumns;

    // Whether every one is what a study had before the setting existed, so
    // that a schema 2 file holds them all.
    bool IsDefault() const;
    bool operator==(const SettingsBeyondSchema2&) const = default;

    // The study's own.
    static SettingsBeyondSchema2 Of(const RecordGeneratorStudy& study);
    void ApplyTo(RecordGeneratorStudy& study) const;
    // Refuses a value the window would not let a user choose
    // (StoredSettingsRules); `holder` begins the sentence.
    void Validate(const std::string& holder) const;
};

}  // namespace Ulzo::Records
