/*
 * Turns an exception into log text by rethrowing it to learn its type, then calling itself for
 * each nested one. An outer A holding B reads "A: x", then " ---> B: y" on the next line.
 */
#include "services/ExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Ulzo::Services {
namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free; the mangled name serves when
    // demangling fails.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

std::string DescribeException(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        std::string text = TypeName(typeid(exception)) + ": " + exception.what();
        try {
            // Does nothing when no exception is nested, which ends the recursion.
            std::rethrow_if_nested(exception);
        } catch (...) {
            text += "\r\n ---> " + DescribeException(std::current_exception());
        }
        return text;
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Ulzo::Services
