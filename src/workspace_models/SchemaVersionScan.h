#pragma once

#include <optional>
#include <string_view>

#include "services/FileChunkReader.h"

namespace Ulzo::WorkspaceModels {

// Finds the layout version of a workspace file without reading the rest: the
// value of the top-level member "SchemaVersion" when it is a 32-bit integer.
// Only top-level members are looked at; the scan stops at the decision, so
// nothing after the version is examined. No version is the answer for a
// top-level value that is not an object, an object without the member, or a
// member of another kind (text, fraction, true, null, ...).
//
// Throws nlohmann::json::parse_error for empty content and for malformed JSON
// met before the decision, and JsonException for nesting deeper than 64.
std::optional<int> TryReadSchemaVersion(std::string_view content);
// The same for a file, read from its start piece by piece.
std::optional<int> TryReadSchemaVersion(Ulzo::Services::FileChunkReader& file);

}  // namespace Ulzo::WorkspaceModels
