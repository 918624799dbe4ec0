#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

// A celestial body named by its Swiss Ephemeris number (55 is the Tenet
// barycentre, 1000 to 1003 the cardinal points). Two bodies are the same body
// when their numbers are equal, whatever their names or flags.
class Body {
public:
    Body(int32_t nbr, std::string name, std::string shortName, BodyType bodyType, bool goesRetrograde)
        : name_(std::move(name)), shortName_(std::move(shortName)), nbr_(nbr), bodyType_(bodyType),
          goesRetrograde_(goesRetrograde) {}

    const std::string& Name() const { return name_; }
    const std::string& ShortName() const { return shortName_; }
    int32_t Nbr() const { return nbr_; }
    BodyType Type() const { return bodyType_; }
    bool GoesRetrograde() const { return goesRetrograde_; }

    friend bool operator==(const Body& a, const Body& b) { return a.nbr_ == b.nbr_; }
    // Orders by number; nothing in the system relies on the order.
    friend auto operator<=>(const Body& a, const Body& b) { return a.nbr_ <=> b.nbr_; }

private:
    std::string name_;
    std::string shortName_;
    int32_t nbr_;
    BodyType bodyType_;
    bool goesRetrograde_;
};

// Derives a body's class and its capacity for retrograde motion from its
// number; used where a body is rebuilt from stored data.
struct BodyTypeResolver {
    static BodyType Resolve(int32_t nbr, BodyType fallback);
    static bool GoesRetrograde(int32_t nbr);
};

}  // namespace Ulzo::EphemerisEngine

template <>
struct std::hash<Ulzo::EphemerisEngine::Body> {
    size_t operator()(const Ulzo::EphemerisEngine::Body& body) const noexcept {
        return std::hash<int32_t>{}(body.Nbr());
    }
};
