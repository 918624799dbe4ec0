#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Vantel/SwissEphemeris/DateTimeUTC.h"
#include "Vantel/SwissEphemeris/IanaTimeZone.h"
#include "Vantel/SwissEphemeris/LocalDateTime.h"

namespace Vantel::RecordGenerators::Records {

enum class RecordType : int32_t {
    GeocentricEphemeris = 0,
    HeliocentricEphemeris = 1,
    TopocentricEphemeris = 2,
    GeocentricAspectEphemeris = 3,
    TopocentricAspectEphemeris = 4,
    HeliocentricAspectEphemeris = 5,
};

struct RecordTypeNames {
    // The type's display name; an unknown value's name is its number.
    static std::string For(RecordType recordType);
};

// One row of a study's results. Its cells are finished texts, made once when
// the record is generated, so the grid, the clipboard, the CSV file and the
// workspace file all show the same digits.
class Record {
public:
    Record(SwissEphemeris::DateTimeUTC dateTimeUtc, std::string_view timeZoneId, RecordType recordType,
           std::vector<std::string> recordMetrics);
    Record(SwissEphemeris::DateTimeUTC dateTimeUtc, const SwissEphemeris::IanaTimeZone& zone, RecordType recordType,
           std::vector<std::string> recordMetrics);
    // Stores all five as given; used when a workspace file is read.
    Record(SwissEphemeris::DateTimeUTC dateTimeUtc, SwissEphemeris::LocalDateTime dateTime, RecordType recordType,
           std::string recordTypeName, std::vector<std::string> recordMetrics);

    const SwissEphemeris::DateTimeUTC& DateTimeUtc() const { return dateTimeUtc_; }
    // The instant's wall-clock time at the study's location.
    SwissEphemeris::LocalDateTime DateTime() const { return dateTime_; }
    RecordType Type() const { return recordType_; }
    const std::string& RecordTypeName() const { return recordTypeName_; }
    const std::vector<std::string>& RecordMetrics() const { return recordMetrics_; }

private:
    SwissEphemeris::DateTimeUTC dateTimeUtc_;
    SwissEphemeris::LocalDateTime dateTime_;
    RecordType recordType_;
    std::string recordTypeName_;
    std::vector<std::string> recordMetrics_;
};

}  // namespace Vantel::RecordGenerators::Records
