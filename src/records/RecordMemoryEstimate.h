#pragma once

#include <cstddef>

namespace Ulzo::Records {

// What a run's records will take in memory, known before the run: each
// record's block, rounded up to the 8 bytes its slab aligns it to, and the
// references to it held as the run ends. The generator's list (reserved a
// tenth larger) still holds every record while the study's list takes them
// over, and the grid's collection then holds one more.
struct RecordMemoryEstimate {
    // The text of an ephemeris cell, in bytes, over the bodies a study
    // offers: a longitude such as "123.45678", a sign position "03°Leo27'D",
    // a latitude "-1.23456", a distance and a speed.
    static constexpr double TypicalCellTextBytes = 8.6;

    // One record's block as its slab holds it.
    static std::size_t BlockBytes(std::size_t cellsPerRecord);
    // The block and the references to it.
    static double BytesPerRecord(std::size_t cellsPerRecord);
    static double Bytes(double records, std::size_t cellsPerRecord) { return records * BytesPerRecord(cellsPerRecord); }
};

}  // namespace Ulzo::Records
