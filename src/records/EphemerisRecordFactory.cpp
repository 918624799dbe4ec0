#include <cmath>
#include <cstdio>

#include "Vantel/Culture.h"
#include "Vantel/RecordGenerators/Factories/RecordFactories.h"
#include "Vantel/SwissEphemeris/Format.h"

namespace Vantel::RecordGenerators::Factories {

using SwissEphemeris::BodyPosition;
using SwissEphemeris::Decimal;
using SwissEphemeris::Format;
using SwissEphemeris::ReferencePlane;

namespace {
constexpr int SettledDecimals = 7;
constexpr int ShownDecimals = 5;
}  // namespace

EphemerisRecordFactory::EphemerisRecordFactory(ReferencePlane referencePlane, std::optional<char> decimalSeparator)
    : BaseRecordFactory(referencePlane),
      decimalSeparator_(decimalSeparator.value_or(Culture::Current()->DecimalSeparator)) {}

void EphemerisRecordFactory::SetupMetrics(const std::vector<SwissEphemeris::Body>& bodies) {
    const bool equatorial = GetReferencePlane() == ReferencePlane::Equatorial;
    std::vector<RecordMetric> metrics;
    metrics.reserve(bodies.size() * CellsPerBody);
    for (const auto& body : bodies) {
        const std::string& name = body.Name();
        metrics.push_back(equatorial ? RecordMetric{name + " Right Asc", RecordMetricType::RightAscension}
                                     : RecordMetric{name + " Longitude", RecordMetricType::Longitude});
        metrics.push_back({name + " Sign", RecordMetricType::SignCoordinate});
        metrics.push_back(equatorial ? RecordMetric{name + " Declination", RecordMetricType::Declination}
                                     : RecordMetric{name + " Latitude", RecordMetricType::Latitude});
        metrics.push_back({name + " Distance", RecordMetricType::Distance});
        metrics.push_back({name + " Speed", RecordMetricType::Speed});
    }
    recordMetrics_ = std::move(metrics);
}

std::string EphemerisRecordFactory::MetricText(double value, bool wrap) const {
    Decimal settled;
    if (Format::TrySettle(value, SettledDecimals, settled)) {
        if (wrap) settled = Format::WrapAt360(settled);
        return Format::TruncatedText(settled, ShownDecimals, decimalSeparator_);
    }
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "\u221E" : "-\u221E";
    char text[64];
    std::snprintf(text, sizeof text, "%.5f", value);
    std::string result(text);
    for (char& c : result) {
        if (c == '.') c = decimalSeparator_;
    }
    return result;
}

void EphemerisRecordFactory::AddBodyMetricValues(const BodyPosition& position, std::vector<std::string>& cells) const {
    cells.push_back(MetricText(position.Longitude, true));
    cells.push_back(GetReferencePlane() == ReferencePlane::Equatorial
                        ? std::string()
                        : Format::SignPosition(position.Longitude, position.Motion(), SettledDecimals));
    cells.push_back(MetricText(position.Latitude, false));
    cells.push_back(MetricText(position.Distance, false));
    cells.push_back(MetricText(position.LongitudeSpeed, false));
}

const SwissEphemeris::IanaTimeZone& EphemerisRecordFactory::ZoneFor(std::string_view timeZoneId) {
    // A run uses one zone for every record; look it up once.
    if (!zone_ || zone_->Id() != timeZoneId) zone_ = SwissEphemeris::IanaTimeZone::Find(timeZoneId);
    return *zone_;
}

Records::Record EphemerisRecordFactory::BuildRecord(const SwissEphemeris::DateTimeUTC& instant,
                                                    std::string_view timeZoneId, Records::RecordType recordType,
                                                    const std::vector<BodyPosition>& positions) {
    std::vector<std::string> cells;
    cells.reserve(positions.size() * CellsPerBody);
    for (const auto& position : positions) AddBodyMetricValues(position, cells);
    return Records::Record(instant, ZoneFor(timeZoneId), recordType, std::move(cells));
}

}  // namespace Vantel::RecordGenerators::Factories
