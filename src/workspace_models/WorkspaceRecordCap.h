#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Ulzo::WorkspaceModels {

// How many records, and cells in all, one study of a workspace file may
// hold: what one run may make, so every study a run makes can be saved and
// opened again, and a file holding more is refused before it fills the
// memory. Saving and opening check the same figures.
struct WorkspaceRecordCap {
    std::int64_t MaxRecords = 0;
    std::int64_t MaxCells = 0;

    // The run's limits, unless a test has lowered them.
    static WorkspaceRecordCap Current();
    // For tests: figures to use instead, or none to go back to the run's.
    static void OverrideForTesting(std::optional<WorkspaceRecordCap> cap);

    bool Admits(std::int64_t records, std::int64_t cells) const { return records <= MaxRecords && cells <= MaxCells; }
    // "at most 12,000,000 records and 600,000,000 cells in one study"
    std::string Describe() const;
};

// A study too large for a workspace file, found while saving or opening.
class WorkspaceRecordCapException : public std::exception {
public:
    explicit WorkspaceRecordCapException(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace Ulzo::WorkspaceModels
