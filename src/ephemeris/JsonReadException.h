#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Ulzo::EphemerisEngine {

// A value the converters refuse to read. It is a JSON library exception, so a
// reader that catches those catches these too; a parsing failure behind it is
// attached as the nested exception.
class JsonReadException : public nlohmann::json::exception {
public:
    explicit JsonReadException(const std::string& message) : nlohmann::json::exception(kId, message.c_str()) {}

private:
    // Outside the JSON library's own ranges of ids.
    static constexpr int kId = 900;
};

}  // namespace Ulzo::EphemerisEngine
