#include "failure_reporting/ExceptionMessage.h"

namespace Vantel::DialogServices {

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An unknown error occurred.";
    }
}

}  // namespace Vantel::DialogServices
