#include "Vantel/RecordGenerators/Records/Record.h"

namespace Vantel::RecordGenerators::Records {

std::string RecordTypeNames::For(RecordType recordType) {
    switch (recordType) {
        case RecordType::GeocentricEphemeris: return "Geocentric Ephemeris";
        case RecordType::HeliocentricEphemeris: return "Heliocentric Ephemeris";
        case RecordType::TopocentricEphemeris: return "Topocentric Ephemeris";
        case RecordType::GeocentricAspectEphemeris: return "Geocentric Aspect Ephemeris";
        case RecordType::TopocentricAspectEphemeris: return "Topocentric Aspect Ephemeris";
        case RecordType::HeliocentricAspectEphemeris: return "Heliocentric Aspect Ephemeris";
    }
    return std::to_string(static_cast<int32_t>(recordType));
}

Record::Record(SwissEphemeris::DateTimeUTC dateTimeUtc, std::string_view timeZoneId, RecordType recordType,
               std::vector<std::string> recordMetrics)
    : Record(dateTimeUtc, SwissEphemeris::IanaTimeZone::Find(timeZoneId), recordType, std::move(recordMetrics)) {}

Record::Record(SwissEphemeris::DateTimeUTC dateTimeUtc, const SwissEphemeris::IanaTimeZone& zone,
               RecordType recordType, std::vector<std::string> recordMetrics)
    : Record(dateTimeUtc, dateTimeUtc.ToDateTime(zone), recordType, RecordTypeNames::For(recordType),
             std::move(recordMetrics)) {}

Record::Record(SwissEphemeris::DateTimeUTC dateTimeUtc, SwissEphemeris::LocalDateTime dateTime, RecordType recordType,
               std::string recordTypeName, std::vector<std::string> recordMetrics)
    : dateTimeUtc_(dateTimeUtc), dateTime_(dateTime), recordType_(recordType),
      recordTypeName_(std::move(recordTypeName)), recordMetrics_(std::move(recordMetrics)) {}

}  // namespace Vantel::RecordGenerators::Records
