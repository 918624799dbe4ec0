#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Culture.h"
#include "core/Exceptions.h"
#include "ephemeris/Format.h"
#include "records/RecordFactories.h"

namespace Ulzo::Records {

using EphemerisEngine::BodyPosition;
using EphemerisEngine::Decimal;
using EphemerisEngine::Format;
using EphemerisEngine::ReferencePlane;

namespace {
// The sign column keeps its own form whatever the study's format.
constexpr int SignSettledDecimals = 7;
}  // namespace

EphemerisRecordFactory::EphemerisRecordFactory(ReferencePlane referencePlane, std::optional<char> decimalSeparator,
                                               EphemerisEngine::CellFormat format, TimeColumnCells timeColumns)
    : BaseRecordFactory(referencePlane),
      cellText_(format, decimalSeparator.value_or(Core::Culture::Current()->DecimalSeparator)),
      timeColumns_(timeColumns) {}

void EphemerisRecordFactory::SetupMetrics(const std::vector<EphemerisEngine::Body>& bodies) {
    const bool equatorial = GetReferencePlane() == ReferencePlane::Equatorial;
    std::vector<RecordMetric> metrics;
    metrics.reserve(TimeCellCount() + bodies.size() * CellsPerBody);
    timeColumns_.AppendMetrics(metrics);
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
    cellText_.AppendDecimal(text, value, cellText_.Settings().Decimals, wrap);
    return text;
}

void EphemerisRecordFactory::AddBodyMetricValues(const BodyPosition& position) {
    const auto endCell = [this] { cellEnds_.push_back(static_cast<std::uint32_t>(cellTexts_.size())); };
    const bool equatorial = GetReferencePlane() == ReferencePlane::Equatorial;
    cellText_.AppendLongitude(cellTexts_, position.Longitude, equatorial);
    endCell();
    if (!equatorial) Format::AppendSignPosition(cellTexts_, position.Longitude, position.Motion(), SignSettledDecimals);
    endCell();
    cellText_.AppendLatitude(cellTexts_, position.Latitude);
    endCell();
    cellText_.AppendDistance(cellTexts_, position.Distance, position.BodyNbr);
    endCell();
    cellText_.AppendSpeed(cellTexts_, position.LongitudeSpeed);
    endCell();
}

const EphemerisEngine::IanaTimeZone& EphemerisRecordFactory::ZoneFor(std::string_view timeZoneId) {
    // A run uses one zone for every record; look it up once.
    if (!zone_ || zone_->Id() != timeZoneId) zone_ = EphemerisEngine::IanaTimeZone::Find(timeZoneId);
    return *zone_;
}

Record EphemerisRecordFactory::BuildRecord(const StepInstant& instant, std::string_view timeZoneId,
                                           RecordType recordType, const std::vector<BodyPosition>& positions) {
    cellTexts_.clear();
    cellEnds_.clear();
    if (TimeCellCount() > 0) timeColumns_.AppendCells(instant, cellText_, cellTexts_, cellEnds_);
    for (const auto& position : positions) AddBodyMetricValues(position);
    if (instant.Clock)
        return Record(instant.Utc, *instant.Clock, recordType, cellTexts_, cellEnds_, instant.ShowsOffset);
    return Record(instant.Utc, ZoneFor(timeZoneId), recordType, cellTexts_, cellEnds_);
}

}  // namespace Ulzo::Records
