/*
 * Guards a flag and a promise with one mutex, so that a repeated Open returns before set_value,
 * which throws when called twice.
 */
#include "services/StartupDataGate.h"

namespace Ulzo::Services {

StartupDataGate::StartupDataGate() : whenOpen_(opened_.get_future().share()) {}

void StartupDataGate::Open() {
    std::lock_guard lock(gate_);
    if (open_) return;
    open_ = true;
    opened_.set_value();
}

bool StartupDataGate::IsOpen() const {
    std::lock_guard lock(gate_);
    return open_;
}

}  // namespace Ulzo::Services
