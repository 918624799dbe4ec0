#include "records/RecordMemoryEstimate.h"

#include <cmath>

#include "records/Record.h"

namespace Ulzo::Records {

namespace {

constexpr std::size_t SlabAlignment = 8;
// The longest cell of the default format (a sign position, 11 bytes), whose
// lengths take half a byte each; sexagesimal forms take a byte.
constexpr std::size_t LongestCellBytes = 15;
// The generator's list with its spare tenth, the study's list, the grid's collection.
constexpr double ReferencesPerRecord = 1.1 + 1 + 1;

}  // namespace

std::size_t RecordMemoryEstimate::BlockBytes(std::size_t cellsPerRecord) {
    const auto textBytes =
        static_cast<std::size_t>(std::ceil(static_cast<double>(cellsPerRecord) * TypicalCellTextBytes));
    return (Record::BlockSizeFor(cellsPerRecord, textBytes, LongestCellBytes) + SlabAlignment - 1) / SlabAlignment *
           SlabAlignment;
}

double RecordMemoryEstimate::BytesPerRecord(std::size_t cellsPerRecord) {
    return static_cast<double>(BlockBytes(cellsPerRecord)) + ReferencesPerRecord * sizeof(Record);
}

}  // namespace Ulzo::Records
