// A thousand rows of records, drawn at random over bodies, instants from 1800
// to 2200 in universal or terrestrial time, observers and frames, held against `swetest`, the library's own
// command-line program, to the last digit a cell shows. It reads the same
// data files by another road: the frame flags, the observer, the ayanamsa
// and the cut to five decimals are all Ulzo's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "SwetestOutput.h"
#include "ephemeris/Ayanamsa.h"
#include "ephemeris/Ephemeris.h"
#include "records/RecordFactories.h"

using namespace Ulzo::EphemerisEngine;
using Ulzo::Records::EphemerisRecordFactory;

namespace {

constexpr int Groups = 100;
constexpr int RowsPerGroup = 10;
constexpr double FirstJulianDay = 2378496.5;  // 1800-01-01
constexpr double LastJulianDay = 2524593.5;   // 2200-01-01

struct Request {
    CoordinateOrigin Origin = CoordinateOrigin::Geocentric;
    ReferencePlane Plane = ReferencePlane::Ecliptic;
    ZodiacSystem Zodiac = ZodiacSystem::Tropical;
    Ayanamsa Sidereal;
    int32_t Body = 0;
    Location Observer{"Somewhere", "Etc/UTC", 0, 0, 0};
    double Start = 0;
    double Step = 1;
    // Julian days of terrestrial time (swetest's own default) rather than UT1.
    bool Terrestrial = false;

    // swetest's command line for the same rows: longitude (or right
    // ascension), latitude (or declination), distance in AU, and the speed
    // of the first.
    std::string Arguments() const {
        std::ostringstream command;
        command.precision(15);
        const bool equatorial = Plane == ReferencePlane::Equatorial;
        command << "-edir" << *Ephemeris::DataPath() << " -bj" << Start << (Terrestrial ? "" : " -ut") << " -n"
                << RowsPerGroup << " -s" << Step << " -p" << BodyLetter() << (equatorial ? " -fadRss" : " -flbRs")
                << " -head";
        if (Origin == CoordinateOrigin::Heliocentric) command << " -hel";
        if (Origin == CoordinateOrigin::Topocentric)
            command << " -topo" << Observer.Longitude << ',' << Observer.Latitude << ',' << Observer.HeightInMetres();
        if (Zodiac == ZodiacSystem::Sidereal) command << " -sid" << Sidereal.Mode;
        return command.str();
    }
    std::string Command() const { return "swetest " + Arguments(); }

    char BodyLetter() const { return Body <= 9 ? static_cast<char>('0' + Body) : Body == 11 ? 't' : 'D'; }
};

// swetest's values of each row: four texts, as printed.
std::vector<std::vector<std::string>> RunSwetest(const Request& request) {
    std::vector<std::vector<std::string>> rows;
    const bool equatorial = request.Plane == ReferencePlane::Equatorial;
    std::istringstream lines(SwetestOutput(request.Arguments()));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<std::string> values;
        for (std::string value; fields >> value;) values.push_back(value);
        // The equatorial line also holds the speeds of declination and distance.
        if (equatorial && values.size() == 6) values.resize(4);
        rows.push_back(values);
    }
    return rows;
}

// The value cut toward zero to five decimals, as a cell shows it.
std::string CutToFive(const std::string& printed) {
    const auto point = printed.find('.');
    if (point == std::string::npos) return printed + ".00000";
    std::string cut = printed.substr(0, std::min(printed.size(), point + 6));
    while (cut.size() < point + 6) cut += '0';
    return cut == "-0.00000" ? "0.00000" : cut;
}

// Whether the printed value lies so near a five-decimal boundary that its
// own rounding to seven decimals may have crossed it.
bool AtABoundary(const std::string& printed) {
    const double value = std::abs(std::stod(printed)) * 1e5;
    return std::abs(value - std::round(value)) < 2e-2;
}

Request Draw(std::mt19937_64& random) {
    const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<uint64_t>(count)); };
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    Request request;
    request.Origin = static_cast<CoordinateOrigin>(pick(3));
    request.Plane = static_cast<ReferencePlane>(pick(2));
    // The sidereal equatorial frame is Ulzo's own (right ascension from the
    // ayanamsa's point), which swetest does not offer.
    if (request.Plane == ReferencePlane::Ecliptic && pick(2) == 1) {
        request.Zodiac = ZodiacSystem::Sidereal;
        request.Sidereal.Mode = LibraryAyanamsaModes()[static_cast<std::size_t>(pick(
                                                           static_cast<int>(LibraryAyanamsaModes().size())))]
                                    .Mode;
    }
    const std::vector<int32_t> geocentric{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15};
    const std::vector<int32_t> heliocentric{2, 3, 4, 5, 6, 7, 8, 9, 15};
    const auto& bodies = request.Origin == CoordinateOrigin::Heliocentric ? heliocentric : geocentric;
    request.Body = bodies[static_cast<std::size_t>(pick(static_cast<int>(bodies.size())))];
    request.Observer = Location("Somewhere", "Etc/UTC", uniform(-66, 66), uniform(-180, 180), uniform(0, 9000));
    request.Step = std::round(uniform(1, 400) * 24) / 24;
    request.Start = std::round(uniform(FirstJulianDay, LastJulianDay - RowsPerGroup * request.Step) * 1440) / 1440;
    request.Terrestrial = pick(2) == 1;
    return request;
}

}  // namespace

TEST(SwetestOracleTest, AThousandRandomRowsShowSwetestsDigits) {
    std::mt19937_64 random(20261218);
    const EphemerisRecordFactory cells(ReferencePlane::Ecliptic, '.');
    int compared = 0;
    for (int group = 0; group < Groups; ++group) {
        const Request request = Draw(random);
        const auto oracle = RunSwetest(request);
        ASSERT_EQ(oracle.size(), static_cast<std::size_t>(RowsPerGroup)) << request.Command();
        Ephemeris calculator = EphemerisFactory::Build(request.Zodiac, request.Origin, request.Plane, request.Sidereal);
        if (request.Origin == CoordinateOrigin::Topocentric) calculator.SetTopocentricLocation(request.Observer);
        calculator.SetTerrestrialTime(request.Terrestrial);
        for (int row = 0; row < RowsPerGroup; ++row) {
            const BodyPosition position =
                calculator.GetBodyPos(request.Body, request.Start + row * request.Step, request.Observer);
            const std::string ours[] = {cells.MetricText(position.Longitude, true),
                                        cells.MetricText(position.Latitude, false),
                                        cells.MetricText(position.Distance, false),
                                        cells.MetricText(position.LongitudeSpeed, false)};
            const auto& theirs = oracle[static_cast<std::size_t>(row)];
            ASSERT_EQ(theirs.size(), 4u) << request.Command();
            // Topocentric speeds are the positions' own derivative, and a
            // speed within a station is worked out from the motion around it;
            // the library gives its own there.
            const bool ownSpeed = request.Origin == CoordinateOrigin::Topocentric || position.MotionOverride;
            for (int value = 0; value < (ownSpeed ? 3 : 4); ++value) {
                const std::string& printed = theirs[static_cast<std::size_t>(value)];
                std::string expected = CutToFive(printed);
                if (value == 0 && expected == "360.00000") expected = "0.00000";
                if (ours[value] != expected && AtABoundary(printed)) continue;
                EXPECT_EQ(ours[value], expected) << "row " << row << ", value " << value << ": " << request.Command();
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 3 * Groups * RowsPerGroup);
}
