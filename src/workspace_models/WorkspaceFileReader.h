#pragma once

#include <memory>

#include "services/FileChunkReader.h"
#include "workspace_models/LegacyWorkspaceLayout.h"
#include "workspace_models/WorkspaceDocument.h"

namespace Ulzo::WorkspaceModels {

// Reads a workspace file piece by piece, from its start: the records go
// straight into their blocks as they are met, everything else of a study
// (a few small values) is parsed and read as the whole-text readers of
// UlzoJsonSerializerContext and LegacyWorkspaceLayout read it. So the
// memory used is the records' own, and every rule and message of those
// readers holds: a fault in the text, wherever it stands, is reported before
// a value of the wrong form, as when the whole text is parsed first.
//
// A study holding more records or cells than WorkspaceRecordCap admits is
// refused as soon as that is known (WorkspaceRecordCapException).
class WorkspaceFileReader {
public:
    // The current layout; none for a file holding only null.
    static std::shared_ptr<WorkspaceDocument> ReadDocument(Ulzo::Services::FileChunkReader& file);
    // The older layout, without "SchemaVersion"; none for a file holding only null.
    static std::shared_ptr<LegacyWorkspaceContent> ReadLegacy(Ulzo::Services::FileChunkReader& file);
};

}  // namespace Ulzo::WorkspaceModels
