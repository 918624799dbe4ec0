/*
 * Converts a body to and from a JSON object with four members. Writing stores the type but not the
 * retrograde flag; reading gathers the members in whatever order they come and then lets
 * BodyTypeResolver settle both from the number.
 */
#include "ephemeris/BodyJsonConverter.h"

#include <string>

#include "ephemeris/StrictJson.h"

namespace Ulzo::EphemerisEngine {
namespace {

template <class Json>
std::string ReadName(const Json& value) {
    // A null name reads as empty; get<std::string> would throw on it.
    return value.is_null() ? std::string() : value.template get<std::string>();
}

}  // namespace

template <class Json>
void BodyJsonConverter::Write(Json& json, const Body& body) {
    json = Json::object();
    json["Nbr"] = body.Nbr();
    json["Name"] = body.Name();
    json["ShortName"] = body.ShortName();
    json["BodyType"] = static_cast<int32_t>(body.Type());
}

template <class Json>
Body BodyJsonConverter::Read(const Json& json) {
    // Without this check items() would walk an array with its indices as keys, and the result
    // would be a body numbered 0.
    if (!json.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(json.type_name()), &json);
    int32_t nbr = 0;
    auto storedType = static_cast<BodyType>(0);
    std::string name, shortName;
    for (const auto& [key, value] : json.items()) {
        if (key == "Nbr")
            nbr = ReadInt32(value, key);
        else if (key == "Name")
            name = ReadName(value);
        else if (key == "ShortName")
            shortName = ReadName(value);
        else if (key == "BodyType")
            storedType = static_cast<BodyType>(ReadInt32(value, key));
    }
    // Resolved after the loop because BodyType may precede Nbr in the document.
    return Body(nbr, std::move(name), std::move(shortName), BodyTypeResolver::Resolve(nbr, storedType),
                BodyTypeResolver::GoesRetrograde(nbr));
}

// The template bodies live here, so another JSON type needs its own instantiation to link.
template void BodyJsonConverter::Write(nlohmann::json&, const Body&);
template void BodyJsonConverter::Write(nlohmann::ordered_json&, const Body&);
template Body BodyJsonConverter::Read(const nlohmann::json&);
template Body BodyJsonConverter::Read(const nlohmann::ordered_json&);

}  // namespace Ulzo::EphemerisEngine
