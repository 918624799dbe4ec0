// Sidereal longitudes for every ayanamsa the library offers, held against the
// library's own command-line program, `swetest`, as an independent reader of
// the same data files.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EphemerisTestSupport.h"
#include "SwetestOutput.h"
#include "ephemeris/Ayanamsa.h"

using namespace Ulzo::EphemerisEngine;

namespace {

// The day 2378496.5 begins 1 January 1800, so .8 is 07:12 in universal time on that date.
constexpr double FirstJulianDayUt = 2378496.8;  // early 1800
constexpr double CenturyInDays = 36525;
constexpr int Centuries = 4;

// swetest's longitudes of the Sun and the Moon, a century apart from 1800, in
// the order it prints them; its whole command line for the failure message.
struct OracleRows {
    std::string Command;
    std::vector<double> Longitudes;
};

// Runs the program once and reads its output as one longitude per line. The argument selects the
// ayanamsa and is placed last on the command line.
OracleRows AskSwetest(const std::string& sidereal) {
    std::ostringstream command;
    // The stream's default of six digits would write 2378496.8 as 2.3785e+06 and move the start by
    // days.
    command.precision(12);
    // Asking for the longitude alone and no header leaves lines that hold a single number, which
    // is what the loop below relies on.
    command << "-edir" << *Ephemeris::DataPath() << " -bj" << FirstJulianDayUt << " -ut -n" << Centuries << " -s"
            << CenturyInDays << " -p01 -fl -head " << sidereal;
    OracleRows rows{"swetest " + command.str(), {}};
    std::istringstream lines(SwetestOutput(command.str()));
    // A line that does not start with a number reads as 0 and still counts as a row, so a stray
    // message shows up as a wrong row count or a wrong longitude.
    for (std::string line; std::getline(lines, line);) rows.Longitudes.push_back(std::strtod(line.c_str(), nullptr));
    return rows;
}

// The calculator's rows for the same instants and bodies.
std::vector<double> OurRows(const Ayanamsa& ayanamsa) {
    Ephemeris sidereal =
        EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, ayanamsa);
    const Location greenwich("Greenwich", "Etc/UTC", 51.4779, 0, 0);
    std::vector<double> rows;
    // The instants form the outer loop and the bodies the inner one, to match the printed order.
    // Row 5 is therefore the Moon (body 1) at the third instant.
    for (int century = 0; century < Centuries; ++century)
        for (int body : {0, 1})
            rows.push_back(sidereal.GetBodyPos(body, FirstJulianDayUt + century * CenturyInDays, greenwich).Longitude);
    return rows;
}

// swetest prints seven decimals.
void ExpectSameRows(const OracleRows& oracle, const std::vector<double>& ours, const std::string& name) {
    // The sizes must agree before the loop indexes both lists. A failure here leaves only this
    // helper, so a test that loops over modes goes on to the next. The tolerance is one unit of
    // the last printed decimal, twice the error that rounding can cause.
    ASSERT_EQ(oracle.Longitudes.size(), ours.size()) << name << ": " << oracle.Command;
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_NEAR(ours[i], oracle.Longitudes[i], 1e-7) << name << ", row " << i << ": " << oracle.Command;
}

}  // namespace

TEST(AyanamsaTest, TheModesAreTheLibrarysOwnListWithItsNames) {
    const auto& modes = LibraryAyanamsaModes();
    // A lower bound, so a library with more modes passes too.
    ASSERT_GE(modes.size(), 47u) << "the library of 2.10 predefines 47";
    std::set<std::string> names;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // Mode numbers equal their list positions, without gaps. That is what makes the list's
        // size the first unknown number further down.
        EXPECT_EQ(modes[i].Mode, static_cast<int32_t>(i));
        EXPECT_FALSE(modes[i].Name.empty());
        names.insert(modes[i].Name);
    }
    EXPECT_EQ(names.size(), modes.size()) << "no two modes share a name";
    EXPECT_EQ(AyanamsaName(Ayanamsa{}), "Fagan/Bradley") << "the default is what sidereal studies always computed";
    EXPECT_EQ(AyanamsaName(Ayanamsa{1}), "Lahiri");
    EXPECT_EQ(AyanamsaName(Ayanamsa{Ayanamsa::UserDefinedMode}), "User-defined");
    EXPECT_TRUE(IsKnownAyanamsaMode(Ayanamsa::UserDefinedMode));
    // The list runs from 0 to size - 1, so these two are its nearest neighbours on either side.
    EXPECT_FALSE(IsKnownAyanamsaMode(-1));
    EXPECT_FALSE(IsKnownAyanamsaMode(static_cast<int32_t>(modes.size())));
}

TEST(AyanamsaTest, EveryLibraryModeGivesSwetestsLongitudes) {
    // One program run per mode, with eight longitudes compared in each: four instants times two
    // bodies.
    for (const AyanamsaMode& mode : LibraryAyanamsaModes())
        ExpectSameRows(AskSwetest("-sid" + std::to_string(mode.Mode)), OurRows(Ayanamsa{mode.Mode}), mode.Name);
}

TEST(AyanamsaTest, AUserDefinedAyanamsaIsTakenAtItsInstantInUniversalTime) {
    // An ayanamsa of 23.5 degrees at noon on 1 January 2000. The jdisut flag makes the program
    // read that date in universal time as well, so both sides start from the same instant.
    const Ayanamsa own{Ayanamsa::UserDefinedMode, 2451545.0, 23.5};
    ExpectSameRows(AskSwetest("-sidudef2451545,23.5,jdisut"), OurRows(own), "user-defined");
}

TEST(AyanamsaTest, CalculatorsOfDifferentAyanamsasTakeTurnsOnOneThread) {
    // The library holds one ayanamsa per thread: each calculator must set its
    // own, whatever the one before it left there.
    const double instant = FirstJulianDayUt + 2 * CenturyInDays;
    const Location greenwich("Greenwich", "Etc/UTC", 51.4779, 0, 0);
    Ephemeris fagan = EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric,
                                              ReferencePlane::Ecliptic);
    Ephemeris lahiri = EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric,
                                               ReferencePlane::Ecliptic, Ayanamsa{1});
    // The order matters: Fagan/Bradley, Lahiri, then Fagan/Bradley again. A calculator that set
    // its ayanamsa only when built, or only on its first call, would give Lahiri's longitude the
    // third time.
    const double faganFirst = fagan.GetBodyPos(0, instant, greenwich).Longitude;
    const double lahiriLongitude = lahiri.GetBodyPos(0, instant, greenwich).Longitude;
    EXPECT_DOUBLE_EQ(fagan.GetBodyPos(0, instant, greenwich).Longitude, faganFirst);
    // A sidereal longitude is the tropical one less the ayanamsa. The tropical part cancels in the
    // difference, which is why the two ayanamsas stand in the opposite order. The Sun in early
    // January 2000 is far from 0 degrees, so no wrap disturbs the subtraction.
    EXPECT_NEAR(lahiriLongitude - faganFirst, fagan.GetAyanamsa(instant) - lahiri.GetAyanamsa(instant), 1e-9);
    // Without this, two calculators sharing one ayanamsa would pass the line above with 0 on both
    // sides.
    EXPECT_GT(std::abs(faganFirst - lahiriLongitude), 0.8) << "Lahiri stands about 0.88 degrees from Fagan/Bradley";
}
