/*
 * Answers with the study limits in force: a test's figures while they are set, otherwise the
 * record generator's constants, with one mutex guarding both the reading and the replacing of the
 * override.
 */
#include "workspace_models/WorkspaceRecordCap.h"

#include <mutex>

#include "records/RecordGenerators.h"

namespace Ulzo::WorkspaceModels {

namespace {

std::mutex overrideGate;
std::optional<WorkspaceRecordCap> overridden;

}  // namespace

WorkspaceRecordCap WorkspaceRecordCap::Current() {
    std::lock_guard lock(overrideGate);
    // Returned by value, so the caller's copy stays unchanged if the override is replaced after
    // the lock is released.
    if (overridden) return *overridden;
    using Generator = Ulzo::Records::SteppingRecordGeneratorBase;
    return {Generator::MaxRecordCount, Generator::MaxCellCount};
}

void WorkspaceRecordCap::OverrideForTesting(std::optional<WorkspaceRecordCap> cap) {
    std::lock_guard lock(overrideGate);
    overridden = cap;
}

std::string WorkspaceRecordCap::Describe() const {
    using Generator = Ulzo::Records::SteppingRecordGeneratorBase;
    return "at most " + Generator::GroupedCount(MaxRecords) + " records and " + Generator::GroupedCount(MaxCells) +
           " cells in one study";
}

}  // namespace Ulzo::WorkspaceModels
