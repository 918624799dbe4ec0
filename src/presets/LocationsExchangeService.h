#pragma once

#include "presets/CsvExchangeService.h"
#include "ephemeris/Location.h"

namespace Ulzo::Presets {

using ILocationsExchangeService = ICsvExchangeService<EphemerisEngine::Location>;

// Locations as CSV: "Name,Latitude,Longitude,Height", culture-invariant
// numbers, no time zone (an imported location gets the zone of its
// coordinates). Lines without a name, or whose latitude or longitude is out
// of range or whose height is not finite, are skipped without a word.
class LocationsExchangeService final : public CsvExchangeService<EphemerisEngine::Location> {
public:
    static constexpr std::string_view Header = "Name,Latitude,Longitude,Height";

protected:
    std::string_view HeaderLine() const override { return Header; }
    std::size_t FieldCount() const override { return 4; }
    std::vector<std::size_t> TypedFieldIndices() const override { return {1, 2, 3}; }
    bool TypedFieldParses(std::size_t index, std::string_view field) const override;
    std::shared_ptr<EphemerisEngine::Location> ParseFields(const std::vector<std::string>& fields) const override;
    std::string FormatFields(const EphemerisEngine::Location& location) const override;
};

}  // namespace Ulzo::Presets
