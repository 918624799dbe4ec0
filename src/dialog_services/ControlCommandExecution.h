#pragma once

#include <functional>

class QObject;

namespace Ulzo::DialogServices {

// Runs a command for a control's click or trigger. Qt must not see an
// exception leave a slot; the commands report their own failures, so
// whatever still escapes is a fault worth a log entry naming the control.
void ExecuteForControl(const QObject& control, const std::function<void()>& execute);

}  // namespace Ulzo::DialogServices
