#include "timezone/TimeZoneLookup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Ulzo::TimeZone {

namespace {

#include "TimeZoneTable.inc"

constexpr std::string_view PoleZoneId = "Etc/GMT";
constexpr std::size_t NodeCount = std::size(ChildCells) / 4;

static_assert(std::size(ChildCells) % 4 == 0);
static_assert(std::ranges::find(ZoneIds, PoleZoneId) != std::end(ZoneIds));
static_assert(std::ranges::all_of(RootCells, [](std::uint16_t cell) { return cell < ZoneCount + NodeCount; }));
static_assert(std::ranges::all_of(ChildCells, [](std::uint16_t cell) { return cell < ZoneCount + NodeCount; }));

// Index of the finest cell along one axis. The divisors are one step above 360
// and 180 so the east edge and the south pole land inside the last cell, and
// so cell borders round the way the source data was cut.
int FineCell(double degreesFromOrigin, int rootCells, double span) {
    constexpr int perRootCell = 1 << MaxDepth;
    const double scaled = rootCells * degreesFromOrigin / span * perRootCell;
    return std::min(static_cast<int>(scaled), rootCells * perRootCell - 1);
}

}  // namespace

std::string_view TimeZoneLookup::FindTimeZoneId(double latitude, double longitude) noexcept {
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return {};
    latitude = std::clamp(latitude, -90.0, 90.0);
    if (longitude < -180.0 || longitude > 180.0)
        longitude = std::remainder(longitude, 360.0);
    if (latitude >= 90.0)
        return PoleZoneId;

    const int column = FineCell(longitude + 180.0, RootColumns, 360.00000000000006);
    const int row = FineCell(90.0 - latitude, RootRows, 180.00000000000003);
    std::size_t cell = RootCells[(row >> MaxDepth) * RootColumns + (column >> MaxDepth)];
    for (int level = MaxDepth - 1; cell >= ZoneCount; --level) {
        const std::size_t node = cell - ZoneCount;
        cell = ChildCells[4 * node + 2 * ((row >> level) & 1) + ((column >> level) & 1)];
    }
    return ZoneIds[cell];
}

std::string TimeZoneLookup::GetTimeZoneId(double latitude, double longitude) {
    return std::string(FindTimeZoneId(latitude, longitude));
}

std::span<const std::string_view> TimeZoneLookup::TimeZoneIds() noexcept {
    return ZoneIds;
}

}  // namespace Ulzo::TimeZone
