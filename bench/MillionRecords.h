#pragma once

#include <string>
#include <vector>

#include "records/Record.h"

inline constexpr int MillionRecordCount = 1'000'000;

// A million records of ten bodies' cells, as a long run's records hold them;
// made once per process.
inline const std::vector<Ulzo::Records::Record>& MillionRecords() {
    using namespace Ulzo::Records;
    namespace SE = Ulzo::EphemerisEngine;
    static const std::vector<Record> records = [] {
        std::vector<std::string> cells;
        for (int body = 0; body < 10; ++body)
            cells.insert(cells.end(), {"123.45678", "03°Leo27'D", "-1.23456", "1.01234", "0.98564"});
        std::vector<Record> made;
        made.reserve(MillionRecordCount);
        for (int i = 0; i < MillionRecordCount; ++i)
            made.emplace_back(SE::DateTimeUTC(2000, 1, 1, 0, 0, 0), SE::MakeLocalDateTime(2000, 1, 1),
                              RecordType::GeocentricEphemeris, "Geocentric Ephemeris", cells);
        return made;
    }();
    return records;
}
