/*
 * Converts between JSON text and parsed values, stopping input that is nested too deeply during
 * the parse and refusing invalid UTF-8 on output.
 */
#include "services/IOException.h"
#include "services/JsonTypeInfo.h"

namespace Ulzo::Services {

nlohmann::json JsonText::Parse(std::string_view text) {
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > MaxDepth) throw JsonException("The JSON text is nested too deeply.");
        // Returning false would make the parser drop the value instead of keeping it.
        return true;
    };
    return nlohmann::json::parse(text, limitDepth);
}

std::string JsonText::Serialize(const nlohmann::json& json, int indent) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::strict);
}

}  // namespace Ulzo::Services
