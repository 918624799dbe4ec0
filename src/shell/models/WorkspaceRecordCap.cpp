#include "Vantel/AppShell/Services/WorkspaceRecordCap.h"

#include <mutex>

#include "Vantel/RecordGenerators/Base/RecordGenerators.h"

namespace Vantel::AppShell::Services {

namespace {

std::mutex overrideGate;
std::optional<WorkspaceRecordCap> overridden;

// 12000000 -> "12,000,000"
std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0 && digits[static_cast<std::size_t>(at) - 1] != '-';
         at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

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
    return "at most " + Grouped(MaxRecords) + " records and " + Grouped(MaxCells) + " cells in one study";
}

}  // namespace Vantel::AppShell::Services
