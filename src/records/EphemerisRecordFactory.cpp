#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Culture.h"
#include "core/Exceptions.h"
#include "ephemeris/Format.h"
#include "records/RecordFactories.h"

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
    std::string text;
    AppendMetricText(text, value, wrap);
    return text;
}

void EphemerisRecordFactory::AppendMetricText(std::string& out, double value, bool wrap) const {
    Decimal settled;
    if (Format::TrySettle(value, SettledDecimals, settled)) {
        if (wrap) settled = Format::WrapAt360(settled);
        Format::AppendTruncatedText(out, settled, ShownDecimals, decimalSeparator_);
        return;
    }
    // The calculator fails a run on such a value, naming the body and date;
    // a cell never shows one.
    if (!std::isfinite(value))
        throw InvalidOperationException("A record cell would show a value that is not a number.");
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.5f", value);
    const std::size_t start = out.size();
    out.append(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
    std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '.', decimalSeparator_);
}

void EphemerisRecordFactory::AddBodyMetricValues(const BodyPosition& position) {
    const auto endCell = [this] { cellEnds_.push_back(static_cast<std::uint32_t>(cellTexts_.size())); };
    AppendMetricText(cellTexts_, position.Longitude, true);
    endCell();
    if (GetReferencePlane() != ReferencePlane::Equatorial) {
        Format::AppendSignPosition(cellTexts_, position.Longitude, position.Motion(), SettledDecimals);
    }
    endCell();
    AppendMetricText(cellTexts_, position.Latitude, false);
    endCell();
    AppendMetricText(cellTexts_, position.Distance, false);
    endCell();
    AppendMetricText(cellTexts_, position.LongitudeSpeed, false);
    endCell();
}

const SwissEphemeris::IanaTimeZone& EphemerisRecordFactory::ZoneFor(std::string_view timeZoneId) {
    // A run uses one zone for every record; look it up once.
    if (!zone_ || zone_->Id() != timeZoneId) zone_ = SwissEphemeris::IanaTimeZone::Find(timeZoneId);
    return *zone_;
}

Records::Record EphemerisRecordFactory::BuildRecord(const SwissEphemeris::DateTimeUTC& instant,
                                                    std::string_view timeZoneId, Records::RecordType recordType,
                                                    const std::vector<BodyPosition>& positions) {
    cellTexts_.clear();
    cellEnds_.clear();
    for (const auto& position : positions) AddBodyMetricValues(position);
    return Records::Record(instant, ZoneFor(timeZoneId), recordType, cellTexts_, cellEnds_);
}

}  // namespace Vantel::RecordGenerators::Factories
