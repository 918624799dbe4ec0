/*
 * Parses the path data on the first request and keeps the result.
 */
#include "dialog_services/StreamGeometry.h"

#include "core/Logging.h"
#include "dialog_services/PathData.h"

namespace Ulzo::DialogServices {

const QPainterPath& StreamGeometry::Path() const {
    if (!path_) {
        try {
            path_ = ParsePathData(pathData_);
        } catch (const std::exception&) {
            Core::GetLogger("Vantel.DialogServices.StreamGeometry")
                .LogError(std::current_exception(), "Unreadable path data {PathData}", pathData_);
            // Storing the empty path marks the data as parsed, so a failure is logged once, not at
            // every repaint.
            path_ = QPainterPath();
        }
    }
    return *path_;
}

}  // namespace Ulzo::DialogServices
