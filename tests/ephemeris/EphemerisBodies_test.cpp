/*
 * Pins down the catalogues of bodies offered for each coordinate origin: which numbers they hold,
 * in what order, and how filters narrow them. The geocentric catalogue also serves topocentric
 * studies, while the heliocentric one has its own rows, so only a change into or out of
 * heliocentric calls for new bodies. Lookups by number give a placeholder when a catalogue lacks
 * the body. The order is compared as well as the content, because the lists are shown in it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/Exceptions.h"
#include "ephemeris/EphemerisBodies.h"

using namespace Ulzo::EphemerisEngine;

namespace {

std::vector<int32_t> Numbers(const std::vector<Body>& bodies) {
    std::vector<int32_t> numbers;
    for (const Body& body : bodies) numbers.push_back(body.Nbr());
    return numbers;
}

// The first four flags and the last each admit one class of bodies. The fifth admits nothing by
// itself and only drops bodies that never turn retrograde.
std::vector<Body> All(const EphemerisBodies& bodies, bool onlyRetrograding) {
    return bodies.FilterBodies(true, true, true, true, onlyRetrograding, true);
}

}  // namespace

TEST(EphemerisBodiesTest, GeocentricCatalogueKeepsItsDisplayOrder) {
    const GeoEphemerisBodies geo;
    // The order is not numeric: 0 comes after 1, 2 and 3, for example. Sorting the rows by number
    // would break this.
    EXPECT_EQ(Numbers(geo.Bodies()),
              (std::vector<int32_t>{1000, 1001, 1002, 1003, 1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 55, 13, 12,
                                    11, 10, 20, 19, 17, 18, 15, 16, 40, 41, 42, 43, 44, 45, 46, 47}));
    // Admitting every class must return the whole catalogue in the same order, so a row that no
    // flag reaches would show up here.
    EXPECT_EQ(Numbers(All(geo, false)), Numbers(geo.Bodies()));
    EXPECT_EQ(geo.GetBody(1001).Name(), "Medium Coeli");
    EXPECT_EQ(geo.GetBody(1001).ShortName(), "MC");
}

TEST(EphemerisBodiesTest, GeocentricRowsAgreeWithTheNumberRules) {
    const GeoEphemerisBodies geo;
    for (const Body& body : geo.Bodies()) {
        // The rows spell out what BodyTypeResolver derives from the number. A type or retrograde
        // mark changed on one side only is caught here.
        EXPECT_EQ(body.Type(), BodyTypeResolver::Resolve(body.Nbr(), BodyType::Undefined)) << body.Name();
        EXPECT_EQ(body.GoesRetrograde(), BodyTypeResolver::GoesRetrograde(body.Nbr())) << body.Name();
    }
}

TEST(EphemerisBodiesTest, HeliocentricCatalogueHasTheEarthAndNoRetrogradeRows) {
    const HelioEphemerisBodies helio;
    // Compared with the geocentric list, 0, 1, 10 to 13 and 1000 to 1003 are gone, and 14 is added
    // after 3.
    EXPECT_EQ(Numbers(helio.Bodies()), (std::vector<int32_t>{2, 3, 14, 4, 5, 6, 7, 8, 9, 55, 20, 19,
                                                             17, 18, 15, 16, 40, 41, 42, 43, 44, 45, 46, 47}));
    for (const Body& body : helio.Bodies()) EXPECT_FALSE(body.GoesRetrograde()) << body.Name();
    EXPECT_EQ(helio.GetBody(14).Name(), "Earth");
}

TEST(EphemerisBodiesTest, FilterAdmitsClassesAndRetrogradeCapacity) {
    const GeoEphemerisBodies geo;
    // What drops out of the full list is 0 and 1, the four numbers 10 to 13 and the four from 1000
    // on.
    EXPECT_EQ(Numbers(All(geo, true)), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 55, 20, 19, 17, 18, 15, 16, 40,
                                                             41, 42, 43, 44, 45, 46, 47}));
    EXPECT_EQ(Numbers(geo.FilterBodies(true, false, false, false, false, false)),
              (std::vector<int32_t>{1, 2, 3, 0, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Numbers(geo.FilterBodies(false, true, false, false, false, false)),
              (std::vector<int32_t>{55, 20, 19, 17, 18, 15, 16}));
    EXPECT_EQ(Numbers(geo.FilterBodies(false, false, true, false, false, false)),
              (std::vector<int32_t>{1000, 1001, 1002, 1003}));
    EXPECT_EQ(Numbers(geo.FilterBodies(false, false, false, true, false, false)),
              (std::vector<int32_t>{13, 12, 11, 10}));
    EXPECT_EQ(Numbers(geo.FilterBodies(false, false, false, false, false, true)),
              (std::vector<int32_t>{40, 41, 42, 43, 44, 45, 46, 47}));
    // With no class admitted the result is empty, not the full list.
    EXPECT_TRUE(geo.FilterBodies(false, false, false, false, false, false).empty());
    // No heliocentric row is marked as going retrograde, so this filter leaves nothing even with
    // all classes admitted.
    EXPECT_TRUE(All(HelioEphemerisBodies(), true).empty());
}

TEST(EphemerisBodiesTest, UnofferedNumbersGiveThePlaceholder) {
    const GeoEphemerisBodies geo;
    const HelioEphemerisBodies helio;
    for (const auto& [bodies, nbr] : std::vector<std::pair<const EphemerisBodies*, int32_t>>{
             {&geo, 14}, {&geo, 1004}, {&geo, -999}, {&helio, 0}, {&helio, 1}, {&helio, 1000}, {&helio, 11}}) {
        // The placeholder carries its own number, -999, and not the one asked for. A caller has to
        // look at the type or number of the result to learn that the body is not offered. Asking
        // for -999 itself gives the placeholder too.
        const Body& body = bodies->GetBody(nbr);
        EXPECT_EQ(body.Type(), BodyType::Undefined) << nbr;
        EXPECT_EQ(body.Nbr(), -999);
        EXPECT_TRUE(body.Name().empty());
        EXPECT_TRUE(body.ShortName().empty());
        EXPECT_FALSE(body.GoesRetrograde());
    }
}

TEST(EphemerisBodiesTest, OnlyMovesIntoOrOutOfHeliocentricNeedNewBodies) {
    using enum CoordinateOrigin;
    EXPECT_FALSE(EphemerisBodies::IsUpdateNeeded(Geocentric, Topocentric));
    EXPECT_FALSE(EphemerisBodies::IsUpdateNeeded(Heliocentric, Heliocentric));
    EXPECT_TRUE(EphemerisBodies::IsUpdateNeeded(Topocentric, Heliocentric));
    EXPECT_TRUE(EphemerisBodies::IsUpdateNeeded(Heliocentric, Geocentric));
}

TEST(EphemerisBodiesTest, FactoryBuildsAFreshInstanceForTheOrigin) {
    const auto first = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric);
    const auto second = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric);
    // Both instances are alive at this point, so different addresses prove two objects. Their rows
    // must still be equal.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->Bodies(), second->Bodies());
    // Topocentric shares the geocentric class; the cast gives null for an object of another class.
    EXPECT_NE(
        dynamic_cast<const GeoEphemerisBodies*>(EphemerisBodiesFactory::Build(CoordinateOrigin::Topocentric).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<const HelioEphemerisBodies*>(EphemerisBodiesFactory::Build(CoordinateOrigin::Heliocentric).get()),
        nullptr);
}

namespace {

// Passes rows of the test's choosing to the base class, whose constructor does the check for
// duplicates.
class DuplicateRowBodies : public EphemerisBodies {
public:
    explicit DuplicateRowBodies(std::span<const BodyStatistics> rows) : EphemerisBodies(rows) {}
};

}  // namespace

TEST(EphemerisBodiesTest, ACatalogueListingANumberTwiceIsRefused) {
    // Only the number is repeated while the names differ, so the number alone must trigger the
    // refusal.
    constexpr std::array<BodyStatistics, 2> rows{{{2, "Mercury", "Mer", BodyType::Planet, true},
                                                  {2, "Hermes", "Her", BodyType::Planet, true}}};
    EXPECT_THROW(DuplicateRowBodies{rows}, Ulzo::Core::InvalidOperationException);
}
