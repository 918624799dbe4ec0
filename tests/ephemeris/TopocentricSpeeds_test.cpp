/*
 * Checks that the speeds GetBodyPos reports for an observer on the Earth's surface are the rates
 * at which the reported positions change. The reference is a polynomial fitted to many positions
 * around the instant, whose slope is compared with the speed. LibrarySlopes feeds that fit from
 * the library directly, while one test feeds it from the calculator. The last two tests cover the
 * cases where the library's own speeds must come through unchanged. A calculator needs its
 * topocentric place set before it is asked for positions.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "EphemerisTestSupport.h"
#include "ephemeris/ZodiacMath.h"

using namespace Ulzo::EphemerisEngine;
using namespace EphemerisTestSupport;
namespace F = Ulzo::EphemerisEngine::Flags;

namespace {

const Location kSantiago("Santiago", "America/Santiago", -33.4489, -70.6693, 1870);
const Location kQuito("Quito", "America/Guayaquil", -0.1807, -78.4678, 9350);
const Location kTromso("Tromso", "Europe/Oslo", 69.6492, 18.9553, 30);

// The slopes at `t` of least-squares polynomials through the three values
// of a position sampled every 1.44 minutes over ±1.92 hours. The library's
// apparent positions carry steps of a few 1e-7 degrees, which a difference
// over a short step would turn into errors of 1e-4 degrees a day; the fit
// averages 161 samples.
std::array<double, 3> FittedSlopes(const std::function<Ephemeris::Values(double)>& position, double t) {
    constexpr int kDegree = 8;
    constexpr int kSamples = 161;
    constexpr double kHalfWidth = 0.08;
    // The fit works on differences from the middle position, which keeps the numbers small.
    const Ephemeris::Values origin = position(t);
    // Legendre polynomials in u = (s - t) / halfWidth, orthonormalised over
    // the samples; the slope at u = 0 comes from the odd ones.
    std::vector<std::array<double, kDegree + 1>> columns(kSamples);
    std::vector<std::array<double, 3>> values(kSamples);
    for (size_t i = 0; i < kSamples; ++i) {
        // Runs evenly from -1 to 1; sample 80 gives u = 0, the instant t itself.
        const double u = -1 + 2.0 * static_cast<double>(i) / (kSamples - 1);
        const Ephemeris::Values sample = position(t + u * kHalfWidth);
        // Longitude goes through Travel because a plain difference jumps where a body passes 0°:
        // from 359.9 to 0.1 it would give -359.8 instead of 0.2.
        values[i] = {ZodiacMath::Travel(origin[0], sample[0]), sample[1] - origin[1], sample[2] - origin[2]};
        auto& p = columns[i];
        p[0] = 1;
        p[1] = u;
        // The three-term recurrence for Legendre polynomials; for k = 2 it gives (3u² - 1) / 2.
        for (int k = 2; k <= kDegree; ++k) p[k] = ((2 * k - 1) * u * p[k - 1] - (k - 1) * p[k - 2]) / k;
    }
    // Gram-Schmidt: the columns become orthonormal in place, while r keeps the upper triangular
    // factors that lead back to the plain polynomials. Each projection is taken from the column as
    // already reduced, which loses less precision than using the original one.
    std::array<std::array<double, kDegree + 1>, kDegree + 1> r{};
    for (int k = 0; k <= kDegree; ++k) {
        for (int j = 0; j < k; ++j) {
            double dot = 0;
            for (const auto& p : columns) dot += p[j] * p[k];
            r[j][k] = dot;
            for (auto& p : columns) p[k] -= dot * p[j];
        }
        double norm = 0;
        for (const auto& p : columns) norm += p[k] * p[k];
        r[k][k] = std::sqrt(norm);
        for (auto& p : columns) p[k] /= r[k][k];
    }
    // Slopes of the plain Legendre polynomials at 0, equal to k times the value of the polynomial
    // one degree lower: 3 · (-1/2) = -1.5, 5 · 3/8 = 15/8. Their length must follow kDegree.
    constexpr std::array<double, kDegree + 1> slopesAtZero{0, 1, 0, -1.5, 0, 15.0 / 8, 0, -35.0 / 16, 0};
    std::array<double, 3> slopes{};
    for (size_t value = 0; value < 3; ++value) {
        std::array<double, kDegree + 1> coefficients{};
        // Back-substitution through r turns the projections on the orthonormal columns into
        // coefficients of the plain polynomials, which the slopes above belong to. It runs from
        // the highest degree down because each coefficient needs those above it.
        for (int k = kDegree; k >= 0; --k) {
            double sum = 0;
            for (size_t i = 0; i < kSamples; ++i) sum += columns[i][k] * values[i][value];
            for (int j = k + 1; j <= kDegree; ++j) sum -= r[k][j] * coefficients[j];
            coefficients[k] = sum / r[k][k];
        }
        for (int k = 0; k <= kDegree; ++k) slopes[value] += coefficients[k] * slopesAtZero[k];
        // From a slope per unit of u to one per day: a unit of u is 0.08 days, so a slope of 1
        // becomes 12.5 a day.
        slopes[value] /= kHalfWidth;
    }
    return slopes;
}

// The derivative of the library's own positions of a body in the
// calculator's frame.
std::array<double, 3> LibrarySlopes(const Ephemeris& e, int body, double jd) {
    // Only positions are wanted, so the speed flag is removed and the flags of the calculator's
    // frame stay. DirectCalc is given no place, so callers set it on the calculator first.
    const int flags = e.BodyCalculationFlagFor(body) & ~F::Speed;
    return FittedSlopes([&](double t) { return DirectCalc(t, body, flags); }, jd);
}

}  // namespace

TEST(TopocentricSpeeds, TheMoonOverSantiagoMovesAsItsPositionsDo) {
    // Jan 03, 2034 17:00 in Santiago (summer time, UTC-3).
    const double jd = JulDayUtc(2034, 1, 3, 20);
    Ephemeris e =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    e.SetTopocentricLocation(kSantiago);
    const BodyPosition moon = e.GetBodyPos(1, jd, kSantiago);

    // Checked against the fit and then against a fixed figure, so that a mistake in the fit itself
    // cannot go unnoticed.
    EXPECT_NEAR(moon.LongitudeSpeed, LibrarySlopes(e, 1, jd)[0], 1e-5);
    EXPECT_NEAR(moon.LongitudeSpeed, 16.46594, 1e-5);
    // The library's own figure here is a degree a day off.
    EXPECT_NEAR(DirectCalc(jd, 1, e.BodyCalculationFlagFor(1))[3], 15.4594, 1e-4);
    // Only the speed departs from the library's; the position must remain its own.
    EXPECT_NEAR(moon.Longitude, DirectCalc(jd, 1, e.BodyCalculationFlagFor(1))[0], 1e-12);
}

TEST(TopocentricSpeeds, ANeighbourInTheSecondOfAGlitchOfTheLibraryIsPassedBy) {
    // Around 2026-01-03 18:09:04 UTC, for about a second, the library's
    // apparent Moon stands 0.14" off its path; the neighbour 45 minutes after
    // this instant falls in that second.
    const Location santiagoInUtc("Santiago", "Etc/UTC", -33.4489, -70.6693, 1870);
    Ephemeris e =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    e.SetTopocentricLocation(santiagoInUtc);
    // 45 minutes later these are 18:09:03 to 18:09:05, which brackets the glitch.
    for (const double seconds : {3.0, 4.0, 5.0}) {
        SCOPED_TRACE(testing::Message() << "17:24:0" << seconds);
        const double jd = JulDayUtc(2026, 1, 3, 17, 24, seconds);
        const BodyPosition moon = e.GetBodyPos(1, jd, santiagoInUtc);
        // The fit steps over the glitch: its sample nearest to 45 minutes after is the 31st, at
        // 44.64 minutes, some 21 seconds earlier.
        EXPECT_NEAR(moon.LongitudeSpeed, LibrarySlopes(e, 1, jd)[0], 1e-5);
        EXPECT_NEAR(moon.LatitudeSpeed, LibrarySlopes(e, 1, jd)[1], 1e-5);
    }
}

TEST(TopocentricSpeeds, EveryBodyMovesAsItsPositionsDoInEveryFrame) {
    struct Frame {
        ZodiacSystem Zodiac;
        ReferencePlane Plane;
        const Location* Place;
    };
    const Frame frames[] = {{ZodiacSystem::Tropical, ReferencePlane::Ecliptic, &kSantiago},
                            {ZodiacSystem::Tropical, ReferencePlane::Equatorial, &kQuito},
                            {ZodiacSystem::Sidereal, ReferencePlane::Ecliptic, &kTromso}};
    // Sun, Moon, Mercury, Venus, Mars, Jupiter, Pluto, Chiron, Ceres.
    const int bodies[] = {0, 1, 2, 3, 4, 5, 9, 15, 17};
    const double dates[] = {JulDayUtc(1803, 7, 14, 5, 17), JulDayUtc(1969, 7, 20, 20, 17),
                            JulDayUtc(2024, 4, 8, 18, 18), JulDayUtc(2250, 11, 2, 9, 41)};
    for (const auto& frame : frames) {
        Ephemeris e = EphemerisFactory::Build(frame.Zodiac, CoordinateOrigin::Topocentric, frame.Plane);
        e.SetTopocentricLocation(*frame.Place);
        // Each combination costs 162 positions for the fit, so 3 frames, 4 dates and 9 bodies make
        // 108 · 162 = 17,496 library calls; added dates or bodies multiply.
        for (const double jd : dates) {
            for (const int body : bodies) {
                SCOPED_TRACE(testing::Message() << frame.Place->Name << " body " << body << " jd " << jd);
                const BodyPosition p = e.GetBodyPos(body, jd, *frame.Place);
                const auto slopes = LibrarySlopes(e, body, jd);
                EXPECT_NEAR(p.LongitudeSpeed, slopes[0], 1e-5);
                EXPECT_NEAR(p.LatitudeSpeed, slopes[1], 1e-5);
                EXPECT_NEAR(p.DistanceSpeed, slopes[2], 1e-9);
            }
        }
    }
}

TEST(TopocentricSpeeds, TheTenetMovesAsItsPositionsDo) {
    const double jd = JulDayUtc(2034, 1, 3, 20);
    Ephemeris e =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    e.SetTopocentricLocation(kSantiago);
    const auto slopes = FittedSlopes(
        [&](double t) {
            // The positions come from the calculator itself, so this checks that its speed agrees
            // with its own positions. The fit reads only the first three values, hence the zeros.
            const BodyPosition p = e.GetBodyPos(Ephemeris::TenetBodyNbr, t, kSantiago);
            return Ephemeris::Values{p.Longitude, p.Latitude, p.Distance, 0, 0, 0};
        },
        jd);
    const BodyPosition tenet = e.GetBodyPos(Ephemeris::TenetBodyNbr, jd, kSantiago);
    EXPECT_NEAR(tenet.LongitudeSpeed, slopes[0], 1e-5);
    EXPECT_NEAR(tenet.LatitudeSpeed, slopes[1], 1e-5);
}

TEST(TopocentricSpeeds, GeocentricAndHeliocentricSpeedsStayTheLibrarys) {
    const double jd = JulDayUtc(2034, 1, 3, 20);
    for (const auto origin : {CoordinateOrigin::Geocentric, CoordinateOrigin::Heliocentric}) {
        Ephemeris e = EphemerisFactory::Build(ZodiacSystem::Tropical, origin, ReferencePlane::Ecliptic);
        for (const int body : {0, 1, 2, 4, 5, 9, 15, 17}) {
            // Seen from the Sun, the Sun itself has no direction to compare; the Moon is left out
            // as well.
            if (origin == CoordinateOrigin::Heliocentric && body <= 1) continue;
            SCOPED_TRACE(testing::Message() << "body " << body);
            const auto direct = DirectCalc(jd, body, e.BodyCalculationFlagFor(body));
            const BodyPosition p = e.GetBodyPos(body, jd, kSantiago);
            // Exact equality is intended: a tolerance would let a recomputed speed pass for the
            // library's.
            EXPECT_EQ(p.LongitudeSpeed, direct[3]);
            EXPECT_EQ(p.LatitudeSpeed, direct[4]);
            EXPECT_EQ(p.DistanceSpeed, direct[5]);
        }
    }
}

TEST(TopocentricSpeeds, AtTheEdgeOfABodysDataTheLibrarysSpeedsStand) {
    // Chiron's data begin on Jan 4, 675 (TT). A quarter of an hour after the
    // first instant it can be had, its positions earlier than that cannot.
    Ephemeris e =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    e.SetTopocentricLocation(kSantiago);
    const int flags = e.BodyCalculationFlagFor(15);
    const auto available = [&](double t) {
        try {
            DirectCalc(t, 15, flags);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    // Bisection keeps `before` without data and `first` with data, replacing whichever end matches
    // the midpoint. From two days apart, 21 halvings bring them within 1e-6 days.
    double before = 1967600.5;
    double first = 1967602.5;
    ASSERT_FALSE(available(before));
    ASSERT_TRUE(available(first));
    while (first - before > 1e-6) (available((before + first) / 2) ? first : before) = (before + first) / 2;
    const double jd = first + 0.01;
    const BodyPosition chiron = e.GetBodyPos(15, jd, kSantiago);
    const auto direct = DirectCalc(jd, 15, flags);
    EXPECT_EQ(chiron.LongitudeSpeed, direct[3]);
    EXPECT_EQ(chiron.DistanceSpeed, direct[5]);
    // A failed attempt at a position before the data begin must not leave its error text behind.
    EXPECT_STREQ(Ephemeris::ErrDesc(), "");
}
