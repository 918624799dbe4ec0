#pragma once

#include <exception>
#include <string>

namespace Ulzo::Services {

// The full text of an error for the log: its type and message, then each
// nested error on its own line after " ---> ".
std::string DescribeException(std::exception_ptr error);

}  // namespace Ulzo::Services
