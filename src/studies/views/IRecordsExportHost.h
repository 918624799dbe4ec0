#pragma once

namespace Vantel::Controls::Contracts::Interfaces {

// The view that exports its study's records with the columns its grid shows.
class IRecordsExportHost {
public:
    virtual ~IRecordsExportHost() = default;
    virtual void ExportVisibleRecords() = 0;
};

}  // namespace Vantel::Controls::Contracts::Interfaces
