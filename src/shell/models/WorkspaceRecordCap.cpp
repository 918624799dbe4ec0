#include "shell/models/WorkspaceRecordCap.h"

#include <mutex>

#include "records/RecordGenerators.h"

namespace Vantel::AppShell::Services {

namespace {

std::mutex overrideGate;
std::optional<WorkspaceRecordCap> overridden;

}  // namespace

WorkspaceRecordCap WorkspaceRecordCap::Current() {
    std::lock_guard lock(overrideGate);
    if (overridden) return *overridden;
    using Generator = RecordGenerators::Base::SteppingRecordGeneratorBase;
    return {Generator::MaxRecordCount, Generator::MaxCellCount};
}

void WorkspaceRecordCap::OverrideForTesting(std::optional<WorkspaceRecordCap> cap) {
    std::lock_guard lock(overrideGate);
    overridden = cap;
}

std::string WorkspaceRecordCap::Describe() const {
    using Generator = RecordGenerators::Base::SteppingRecordGeneratorBase;
    return "at most " + Generator::GroupedCount(MaxRecords) + " records and " + Generator::GroupedCount(MaxCells) +
           " cells in one study";
}

}  // namespace Vantel::AppShell::Services
