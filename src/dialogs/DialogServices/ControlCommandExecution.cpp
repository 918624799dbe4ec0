/*
 * Runs a control's command and logs whatever it throws under the control's object name, so no
 * exception reaches the caller.
 */
#include "dialogs/DialogServices/ControlCommandExecution.h"

#include <QObject>

#include "core/Logging.h"

namespace Vantel::DialogServices {

void ExecuteForControl(const QObject& control, const std::function<void()>& execute) {
    try {
        execute();
    } catch (...) {
        Logging::GetLogger("Vantel.DialogServices.CommandBinding")
            .LogError(std::current_exception(), "A command failed on {Control}", control.objectName().toStdString());
    }
}

}  // namespace Vantel::DialogServices
