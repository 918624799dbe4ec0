/*
 * Runs the callback and turns whatever it throws, of any type, into one error entry, so the caller
 * always gets control back normally.
 */
#include "dialog_services/ControlCommandExecution.h"

#include <QObject>

#include "core/Logging.h"

namespace Ulzo::DialogServices {

void ExecuteForControl(const QObject& control, const std::function<void()>& execute) {
    try {
        execute();
    } catch (...) {
        Core::GetLogger("Vantel.DialogServices.CommandBinding")
            .LogError(std::current_exception(), "A command failed on {Control}", control.objectName().toStdString());
    }
}

}  // namespace Ulzo::DialogServices
