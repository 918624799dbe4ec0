#pragma once

namespace Ulzo::StudyViews {

// The view that exports its study's records with the columns its grid shows.
class IRecordsExportHost {
public:
    virtual ~IRecordsExportHost() = default;
    virtual void ExportVisibleRecords() = 0;
};

}  // namespace Ulzo::StudyViews
