#include "Vantel/DialogServices/StreamGeometry.h"

#include "Vantel/DialogServices/PathData.h"
#include "Vantel/Logging.h"

namespace Vantel::DialogServices {

const QPainterPath& StreamGeometry::Path() const {
    if (!path_) {
        try {
            path_ = ParsePathData(pathData_);
        } catch (const std::exception&) {
            Logging::GetLogger("Vantel.DialogServices.StreamGeometry")
                .LogError(std::current_exception(), "Unreadable path data {PathData}", pathData_);
            path_ = QPainterPath();
        }
    }
    return *path_;
}

}  // namespace Vantel::DialogServices
