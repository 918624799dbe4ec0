#include "controls/ShortTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Ulzo::Controls {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = Demangle(type.name());
    // Only the namespaces before the type's own name go; those inside its
    // template arguments stay.
    const auto templateStart = full.find('<');
    const auto head = full.substr(0, templateStart);
    const auto lastSeparator = head.rfind("::");
    return lastSeparator == std::string::npos ? full : full.substr(lastSeparator + 2);
}

}  // namespace Ulzo::Controls
