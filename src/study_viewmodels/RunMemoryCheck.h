#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Ulzo::StudyViewModels {

// Before a run: whether its records fit in the memory the machine has to
// spare, and what to ask when they might not. The generator's record cap
// refuses far larger runs by itself; this catches the runs below the cap
// that the machine at hand cannot hold.
class RunMemoryCheck {
public:
    // The part of the available memory a run may take unasked; the rest is
    // left to the other studies, the window and the system.
    static constexpr double AvailableShare = 0.5;
    static constexpr const char* Title = "Confirmation Request";

    // The question for a run of about `records` records of `cellsPerRecord`
    // cells, which first lets go of `releasedRecords` records; none when the
    // run fits, when the cap refuses it anyway or when nothing is known of
    // the available memory.
    static std::optional<std::string> Question(double records, std::size_t cellsPerRecord, std::size_t releasedRecords,
                                               std::optional<std::uint64_t> availableBytes);

    // "6.4 GB" from a billion bytes on, "950 MB" below; decimal units.
    static std::string FormatBytes(double bytes);
};

}  // namespace Ulzo::StudyViewModels
