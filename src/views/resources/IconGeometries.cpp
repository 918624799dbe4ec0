/*
 * Every look-up goes through Geometry, which throws KeyNotFoundException for whatever key it gets,
 * in step with the empty Entries. Path, Icon and ThemedIcon therefore throw as well.
 */
#include "Vantel/Ulzo/Resources/IconGeometries.h"

#include "Vantel/DialogServices/ApplicationResources.h"
#include "Vantel/Ulzo/Resources/ResourceErrors.h"

namespace Ulzo::Resources {

using Vantel::DialogServices::ApplicationResources;
using Vantel::DialogServices::StreamGeometry;

std::span<const IconGeometryEntry> IconGeometries::Entries() { return {}; }

std::shared_ptr<const StreamGeometry> IconGeometries::Geometry(std::string_view key) {
    throw KeyNotFoundException(key);
}

const QPainterPath& IconGeometries::Path(std::string_view key) { return Geometry(key)->Path(); }

QIcon IconGeometries::Icon(std::string_view key, const QColor&) {
    // Called for its exception: a failed look-up reaches the caller instead of passing as a null
    // icon.
    Geometry(key);
    return {};
}

QIcon IconGeometries::ThemedIcon(std::string_view key, const QString&, const QString&) {
    Geometry(key);
    return {};
}

}  // namespace Ulzo::Resources
