#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Ulzo::Resources {

// A resource key that the application does not define.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(std::string_view key)
        : std::out_of_range("Resource with key '" + std::string(key) + "' not found.") {}
};

// A resource key that holds a value of another kind than the one asked for.
class InvalidCastException : public std::runtime_error {
public:
    InvalidCastException(std::string_view key, std::string_view expectedType)
        : std::runtime_error("Resource with key '" + std::string(key) + "' is not a " + std::string(expectedType) +
                             ".") {}
};

}  // namespace Ulzo::Resources
