/*
 * Turns one instant's body positions into a Record whose cells are slices of one text, told apart
 * by a list of end offsets. SetupMetrics names the columns and BuildRecord fills them in the same
 * order: time cells first, then five for each body. The text buffer, the end list and the zone
 * last found are members reused from record to record, so two threads must not build records with
 * one factory at once.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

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

// The order pushed here must stay the order in which WriteBodyCells writes, because a cell finds
// its column by position alone.
void EphemerisRecordFactory::SetupMetrics(const std::vector<EphemerisEngine::Body>& bodies) {
    const bool equatorial = GetReferencePlane() == ReferencePlane::Equatorial;
    std::vector<RecordMetric> metrics;
    metrics.reserve(TimeCellCount() + bodies.size() * CellsPerBody);
    timeColumns_.AppendMetrics(metrics);
    for (const auto& body : bodies) {
        const std::string& name = body.Name();
        metrics.push_back(equatorial ? RecordMetric{name + " Right Asc", RecordMetricType::RightAscension}
                                     : RecordMetric{name + " Longitude", RecordMetricType::Longitude});
        // The sign column is there in the equatorial plane too, where its cells stay empty, so the
        // count per body is the same in both planes.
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

// Ends are counted from `start`, not from the cell before: a body beginning at offset 20 with an
// 8-byte longitude gets 28 as its first end. Nothing here checks for room, so the caller provides
// it for the text and for five ends.
char* EphemerisRecordFactory::WriteBodyCells(char* at, const char* start, const BodyPosition& position,
                                             std::uint32_t* ends) const {
    const auto endCell = [&] { *ends++ = static_cast<std::uint32_t>(at - start); };
    const bool equatorial = GetReferencePlane() == ReferencePlane::Equatorial;
    at = cellText_.WriteLongitude(at, position.Longitude, equatorial);
    endCell();
    // In the equatorial plane nothing is written, and the end that follows repeats the one before
    // it, which makes an empty cell.
    if (!equatorial) at = Format::WriteSignPosition(at, position.Longitude, position.Motion(), SignSettledDecimals);
    endCell();
    at = cellText_.WriteLatitude(at, position.Latitude);
    endCell();
    at = cellText_.WriteDistance(at, position.Distance, position.BodyNbr);
    endCell();
    at = cellText_.WriteSpeed(at, position.LongitudeSpeed);
    endCell();
    return at;
}

// Growth at least doubles: with 1000 bytes held, asking for 1100 gives 2000 and asking for 2500
// gives 2500. Growing may move the text, so pointers into it must be taken afterwards.
void EphemerisRecordFactory::RoomFor(std::size_t bytes) {
    if (cellTexts_.size() < bytes) cellTexts_.resize(std::max(bytes, 2 * cellTexts_.size()));
}

const EphemerisEngine::IanaTimeZone& EphemerisRecordFactory::ZoneFor(std::string_view timeZoneId) {
    // A run uses one zone for every record; look it up once.
    if (!zone_ || zone_->Id() != timeZoneId) zone_ = EphemerisEngine::IanaTimeZone::Find(timeZoneId);
    return *zone_;
}

Record EphemerisRecordFactory::BuildRecord(const StepInstant& instant, std::string_view timeZoneId,
                                           RecordType recordType, const std::vector<BodyPosition>& positions) {
    cellEnds_.clear();
    std::size_t used = 0;
    if (TimeCellCount() > 0) {
        timeTexts_.clear();
        timeColumns_.AppendCells(instant, cellText_, timeTexts_, cellEnds_);
        used = timeTexts_.size();
        RoomFor(used);
        // The time text goes to the front of the buffer, so ends counted in timeTexts_ hold there
        // as well.
        std::memcpy(cellTexts_.data(), timeTexts_.data(), used);
    }
    // The bodies' cells are written straight into the buffer, which only
    // grows (and only in a run's first records), so it is never cleared;
    // their ends go into room made for all of them at once.
    const std::size_t timeCells = cellEnds_.size();
    // Resized before `ends` is taken, since resizing can move the list.
    cellEnds_.resize(timeCells + positions.size() * CellsPerBody);
    std::uint32_t* ends = cellEnds_.data() + timeCells;
    for (const auto& position : positions) {
        RoomFor(used + CellsPerBody * EphemerisEngine::CellText::MaxCellBytes);
        const char* const start = cellTexts_.data();
        used = static_cast<std::size_t>(WriteBodyCells(cellTexts_.data() + used, start, position, ends) - start);
        ends += CellsPerBody;
    }
    // The view stops at `used`; beyond it the buffer may still hold text of a longer, earlier
    // record.
    const std::string_view texts(cellTexts_.data(), used);
    // An instant that brings its own clock time needs no zone lookup.
    if (instant.Clock) return Record(instant.Utc, *instant.Clock, recordType, texts, cellEnds_, instant.ShowsOffset);
    return Record(instant.Utc, ZoneFor(timeZoneId), recordType, texts, cellEnds_);
}

}  // namespace Ulzo::Records
