#pragma once

#include <string>

#include "core/Exceptions.h"

namespace Ulzo::DialogServices {

// An argument outside the values its parameter allows, with the parameter's
// name and the offending value.
class ArgumentOutOfRangeException : public Core::ArgumentException {
public:
    ArgumentOutOfRangeException(std::string paramName, std::string actualValue, const std::string& message)
        : Core::ArgumentException(message), paramName_(std::move(paramName)), actualValue_(std::move(actualValue)) {}

    const std::string& ParamName() const { return paramName_; }
    const std::string& ActualValue() const { return actualValue_; }

private:
    std::string paramName_;
    std::string actualValue_;
};

}  // namespace Ulzo::DialogServices
