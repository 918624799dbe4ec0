#pragma once

#include <exception>
#include <string>

namespace Ulzo::FailureReporting {

// The message of an error as a user reads it: what() of a standard exception,
// a fixed text for anything else, and "" for no error.
std::string ExceptionMessage(const std::exception_ptr& error);
// Whether the error is an operation's cancellation rather than a failure.
bool IsCancellation(const std::exception_ptr& error);

}  // namespace Ulzo::FailureReporting
