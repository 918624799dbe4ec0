// The two fixed catalogues. Their row order is the display order, which is
// why the Sun follows Venus and the true lunar points precede the mean ones.
#include <array>

#include "ephemeris/EphemerisBodies.h"

namespace Ulzo::EphemerisEngine {
namespace {

using enum BodyType;

// Each row gives number, name, short name, type and whether the body goes retrograde. Type and
// flag must agree with BodyTypeResolver, which derives them again from the number when a body is
// read from JSON; a row changed here alone would make a stored body come back different. The Earth
// (14) has no row, being the point of observation. The size is written out, so an added row needs
// a larger count to compile.
constexpr std::array<BodyStatistics, 33> kGeoCatalogue{{
    {1000, "Ascendant", "Asc", DiurnalAngle, false},
    {1001, "Medium Coeli", "MC", DiurnalAngle, false},
    {1002, "Descendant", "Desc", DiurnalAngle, false},
    {1003, "Imum Coeli", "IC", DiurnalAngle, false},
    {1, "Moon", "Moo", Planet, false},
    {2, "Mercury", "Mer", Planet, true},
    {3, "Venus", "Ven", Planet, true},
    {0, "Sun", "Sun", Planet, false},
    {4, "Mars", "Mar", Planet, true},
    {5, "Jupiter", "Jup", Planet, true},
    {6, "Saturn", "Sat", Planet, true},
    {7, "Uranus", "Ura", Planet, true},
    {8, "Neptune", "Nep", Planet, true},
    {9, "Pluto", "Plu", Planet, true},
    {55, "Tenet", "Ten", Barycenter, true},
    {13, "Lunar Apogee", "LA", LunarAxis, false},
    {12, "Mean Apogee", "MA", MeanLunarAxis, false},
    {11, "North Node", "NN", LunarAxis, false},
    {10, "Mean Node", "MN", MeanLunarAxis, false},
    {20, "Vesta", "Ves", Asteroid, true},
    {19, "Juno", "Jun", Asteroid, true},
    {17, "Ceres", "Cer", Asteroid, true},
    {18, "Pallas", "Pal", Asteroid, true},
    {15, "Chiron", "Chi", Centaur, true},
    {16, "Pholus", "Pho", Centaur, true},
    {40, "Cupido", "Cup", Uranian, true},
    {41, "Hades", "Had", Uranian, true},
    {42, "Zeus", "Zeu", Uranian, true},
    {43, "Kronos", "Kro", Uranian, true},
    {44, "Apollon", "Apo", Uranian, true},
    {45, "Admetos", "Adm", Uranian, true},
    {46, "Vulkanus", "Vul", Uranian, true},
    {47, "Poseidon", "Pos", Uranian, true},
}};

// Seen from the Sun, planets do not turn back, so every flag is false, even for bodies such as
// Mercury that are true in the geocentric table. The Earth takes a row here, while the Sun, the
// Moon, the lunar points and the four angles have none.
constexpr std::array<BodyStatistics, 24> kHelioCatalogue{{
    {2, "Mercury", "Mer", Planet, false},
    {3, "Venus", "Ven", Planet, false},
    {14, "Earth", "Ear", Planet, false},
    {4, "Mars", "Mar", Planet, false},
    {5, "Jupiter", "Jup", Planet, false},
    {6, "Saturn", "Sat", Planet, false},
    {7, "Uranus", "Ura", Planet, false},
    {8, "Neptune", "Nep", Planet, false},
    {9, "Pluto", "Plu", Planet, false},
    {55, "Tenet", "Ten", Barycenter, false},
    {20, "Vesta", "Ves", Asteroid, false},
    {19, "Juno", "Jun", Asteroid, false},
    {17, "Ceres", "Cer", Asteroid, false},
    {18, "Pallas", "Pal", Asteroid, false},
    {15, "Chiron", "Chi", Centaur, false},
    {16, "Pholus", "Pho", Centaur, false},
    {40, "Cupido", "Cup", Uranian, false},
    {41, "Hades", "Had", Uranian, false},
    {42, "Zeus", "Zeu", Uranian, false},
    {43, "Kronos", "Kro", Uranian, false},
    {44, "Apollon", "Apo", Uranian, false},
    {45, "Admetos", "Adm", Uranian, false},
    {46, "Vulkanus", "Vul", Uranian, false},
    {47, "Poseidon", "Pos", Uranian, false},
}};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// callers need not copy the rows.
std::span<const BodyStatistics> GeoEphemerisBodies::Catalogue() { return kGeoCatalogue; }
std::span<const BodyStatistics> HelioEphemerisBodies::Catalogue() { return kHelioCatalogue; }

}  // namespace Ulzo::EphemerisEngine
