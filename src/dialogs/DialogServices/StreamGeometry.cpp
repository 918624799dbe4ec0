/*
 * Parses path data on the first call of Path and keeps the result for later calls.
 */
#include "dialogs/DialogServices/StreamGeometry.h"

#include "dialogs/DialogServices/PathData.h"
#include "core/Logging.h"

namespace Vantel::DialogServices {

const QPainterPath& StreamGeometry::Path() const {
    if (!path_) {
        try {
            path_ = ParsePathData(pathData_);
        } catch (const std::exception&) {
            Logging::GetLogger("Vantel.DialogServices.StreamGeometry")
                .LogError(std::current_exception(), "Unreadable path data {PathData}", pathData_);
            // The empty path is kept like a parsed one, so bad data is logged once and not at
            // every call.
            path_ = QPainterPath();
        }
    }
    return *path_;
}

}  // namespace Vantel::DialogServices
