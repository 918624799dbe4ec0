#pragma once

#include <string>

namespace Ulzo::Core {

// A new random (version 4) identifier in its usual lower-case text form,
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string NewGuid();

}  // namespace Ulzo::Core
