#include <bit>
#include <cmath>
#include <stdexcept>

#include "core/Logging.h"
#include "ephemeris/CalculationFailureText.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisNotInitializedException.h"
#include "ephemeris/ZodiacMath.h"
#include "ephemeris/Compute.h"

namespace Ulzo::EphemerisEngine {
namespace {

namespace F = Ulzo::EphemerisEngine::Flags;

// The Sun last computed on this thread for the solar-disk test; nearly every
// body of a step is far from it, so one Sun serves many bodies and steps.
struct SunCache {
    bool Valid = false;
    int32_t Flags = 0;
    double JulDayNbr = 0;
    double Longitude = 0;
    double Latitude = 0;
};
thread_local SunCache sunCache;

constexpr int32_t SunNbr = 0;
// A speed beyond it, in degrees a day, is plainly direct or retrograde.
constexpr double MotionThreshold = 5e-5;

bool IsLunarPoint(int32_t bodyNbr) { return bodyNbr >= 10 && bodyNbr <= 13; }

bool SameJulianDay(double memo, double asked) {
    return !std::isnan(asked) && std::bit_cast<uint64_t>(memo) == std::bit_cast<uint64_t>(asked);
}

}  // namespace

Ephemeris::Ephemeris(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin, ReferencePlane referencePlane,
                     Ayanamsa ayanamsa)
    : zodiacSystem_(zodiacSystem),
      coordinateOrigin_(coordinateOrigin),
      referencePlane_(referencePlane),
      ayanamsa_(ayanamsa) {
    int32_t flag = F::SwissEphemeris;
    if (coordinateOrigin == CoordinateOrigin::Topocentric) flag += F::Topocentric;
    if (coordinateOrigin == CoordinateOrigin::Heliocentric) flag += F::Heliocentric;
    if (referencePlane == ReferencePlane::Equatorial) flag += F::Equatorial;
    if (zodiacSystem == ZodiacSystem::Sidereal) flag += F::Sidereal;
    frameFlag_ = flag;
}

Ephemeris EphemerisFactory::Build(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin,
                                  ReferencePlane referencePlane, Ayanamsa ayanamsa) {
    return Ephemeris(zodiacSystem, coordinateOrigin, referencePlane, ayanamsa);
}

bool Ephemeris::IsSiderealRightAscensionFrame() const {
    return zodiacSystem_ == ZodiacSystem::Sidereal && referencePlane_ == ReferencePlane::Equatorial;
}

int32_t Ephemeris::BodyCalculationFlag() const {
    // The library's sidereal equatorial frame is not the one shown; that frame
    // is derived from tropical right ascensions here.
    const int32_t frame = IsSiderealRightAscensionFrame() ? (frameFlag_ & ~F::Sidereal) : frameFlag_;
    return frame | F::Speed;
}

int32_t Ephemeris::BodyCalculationFlagFor(int32_t bodyNbr) const {
    // The lunar nodes and apogees are geocentric by definition.
    return IsLunarPoint(bodyNbr) ? (BodyCalculationFlag() & ~F::Topocentric) : BodyCalculationFlag();
}

int32_t Ephemeris::HouseCalculationFlag() const {
    return IsSiderealRightAscensionFrame() ? (frameFlag_ & ~F::Sidereal) : frameFlag_;
}

void Ephemeris::WarnIfBuiltInEphemeris(int32_t bodyNbr, double julDayNbr) {
    // Called only where the data files were asked for and not used.
    // Once per body and run: a missing data file affects every step alike.
    if (!bodiesWarnedOfBuiltInEphemeris_.insert(bodyNbr).second) return;
    Core::GetLogger("Vantel.SwissEphemeris.Ephemeris")
        .LogWarning(
            "Body {BodyNbr} was calculated from the built-in Moshier ephemeris, not the data files, "
            "at Julian day {JulDayNbr}: a data file for that date is missing",
            bodyNbr, julDayNbr);
}

Ephemeris::Values Ephemeris::CalculateBody(int32_t bodyNbr, double julDayNbr, int32_t flags) {
    Values values{};
    const int32_t returned = CallLibrary(julDayNbr, bodyNbr, flags, values.data(), ErrDesc());
    if (returned < 0) ThrowCalculationFailure(bodyNbr, julDayNbr);
    // Tested here, where it is nearly always false, before a call.
    if ((flags & F::SwissEphemeris) != 0 && (returned & F::SwissEphemeris) == 0)
        WarnIfBuiltInEphemeris(bodyNbr, julDayNbr);
    return values;
}

int32_t Ephemeris::CallLibrary(double julDayNbr, int32_t bodyNbr, int32_t flags, double* values,
                               char* errorText) const {
    return terrestrialTime_ ? Compute::swe_calc_ptr(julDayNbr, bodyNbr, flags, values, errorText)
                            : Compute::swe_calc_ut_ptr(julDayNbr, bodyNbr, flags, values, errorText);
}

double Ephemeris::UniversalTimeOf(double julDayTT) {
    // ΔT is tabulated against universal time; a second look at the day it
    // first gives settles it far below a millisecond.
    char error[Compute::ErrorTextCapacity] = {};
    const double first = julDayTT - Compute::swe_deltat_ex(julDayTT, F::SwissEphemeris, error);
    return julDayTT - Compute::swe_deltat_ex(first, F::SwissEphemeris, error);
}

double Ephemeris::TerrestrialTimeOf(double julDayUT) {
    char error[Compute::ErrorTextCapacity] = {};
    return julDayUT + Compute::swe_deltat_ex(julDayUT, F::SwissEphemeris, error);
}

void Ephemeris::ThrowCalculationFailure(int32_t bodyNbr, double julDayNbr) {
    const std::string libraryText = TakeErrDesc();
    char deltaTError[Compute::ErrorTextCapacity] = {};
    const double deltaT = terrestrialTime_ ? 0 : Compute::swe_deltat_ex(julDayNbr, BodyCalculationFlag(), deltaTError);
    if (auto message = EphemerisRange::TryDescribe(bodyNbr, julDayNbr + deltaT)) {
        throw EphemerisRangeException(*message);
    }
    // The library's text names the folder it searched and reads as a fault of
    // the library; the user is told what failed in plain words, the log keeps the rest.
    Core::GetLogger("Vantel.SwissEphemeris.Ephemeris")
        .LogWarning("The library could not calculate body {BodyNbr} at Julian day {JulDayNbr}: {LibraryText}", bodyNbr,
                    julDayNbr, libraryText);
    throw EphemerisCalculationException(DescribeCalculationFailure(bodyNbr, julDayNbr, libraryText));
}

BodyPosition Ephemeris::GetBodyPos(int32_t bodyNbr, double julDayNbr, const Location& location) {
    const BodyPosition position = CalculateBodyPos(bodyNbr, julDayNbr, location);
    // A record shows no "NaN": the run fails with words instead.
    // x × 0 is 0 for a finite x and NaN for an infinite or NaN one: one test for all six.
    const double all = (position.Longitude * 0 + position.Latitude * 0) + (position.Distance * 0) +
                       (position.LongitudeSpeed * 0 + position.LatitudeSpeed * 0 + position.DistanceSpeed * 0);
    if (std::isnan(all)) throw EphemerisCalculationException(DescribeNonFinitePosition(bodyNbr, julDayNbr));
    return position;
}

BodyPosition Ephemeris::CalculateBodyPos(int32_t bodyNbr, double julDayNbr, const Location& location) {
    EnsureThreadInitialized();
    if (zodiacSystem_ == ZodiacSystem::Sidereal) UseOwnAyanamsa();
    if (bodyNbr == TenetBodyNbr) return WithMotionNearStation(CalculateTenetPosition(julDayNbr), julDayNbr, location);
    if (IsCardinalPoint(bodyNbr)) return CalculateCardinalPointPosition(bodyNbr, julDayNbr, location);

    const int32_t flags = BodyCalculationFlagFor(bodyNbr);
    Values values = CalculateBody(bodyNbr, julDayNbr, PositionFlags(flags));
    // A step's own Sun serves the solar-disk test of the bodies after it. The
    // test only uses it to clear bodies by a margin far wider than anything its
    // speeds change in its place; a body it does not clear is decided against
    // the Sun computed alone, as before.
    if (bodyNbr == SunNbr && coordinateOrigin_ != CoordinateOrigin::Heliocentric)
        sunCache = SunCache{true, flags, julDayNbr, values[0], values[1]};
    const bool onSolarDisk = IsOnSolarDisk(bodyNbr, julDayNbr, flags, values);
    // Light deflection near the Sun's limb makes the speeds jump; the
    // undeflected speeds are the body's real motion.
    const int32_t speedFlags = onSolarDisk ? flags | F::NoGravitationalDeflection : flags;
    if (HasDifferencedSpeeds(flags)) {
        DifferenceSpeeds(bodyNbr, julDayNbr, speedFlags, values);
    } else if (onSolarDisk) {
        const Values undeflected = CalculateBody(bodyNbr, julDayNbr, speedFlags);
        values[3] = undeflected[3];
        values[4] = undeflected[4];
        values[5] = undeflected[5];
    }
    if (IsSiderealRightAscensionFrame()) ApplySiderealRightAscensionAnchor(julDayNbr, values);

    BodyPosition position{bodyNbr, values[0], values[1], values[2], values[3], values[4], values[5], std::nullopt};
    // Nearly every body is clearly moving and needs no second look.
    if (onSolarDisk || std::abs(position.LongitudeSpeed) > MotionThreshold) return position;
    return WithMotionNearStation(position, julDayNbr, location);
}

BodyPosition Ephemeris::WithMotionNearStation(BodyPosition position, double julDayNbr, const Location& location) {
    if (std::abs(position.LongitudeSpeed) > MotionThreshold) return position;
    const MotionClassification motion = EventTimeMath::ClassifyMotion(
        *this, position.BodyNbr, julDayNbr, position.Longitude, position.LongitudeSpeed, location);
    position.LongitudeSpeed = motion.Rate;
    position.MotionOverride = motion.State;
    return position;
}

double Ephemeris::GetBodyMetric(int32_t bodyNbr, int valueIndex, double julDayNbr, const Location& location) {
    EnsureThreadInitialized();
    if (zodiacSystem_ == ZodiacSystem::Sidereal) UseOwnAyanamsa();
    if (valueIndex < 0 || valueIndex > 5) {
        throw std::out_of_range("A position has six values; index " + std::to_string(valueIndex) + " is outside them.");
    }
    if (bodyNbr == TenetBodyNbr || IsCardinalPoint(bodyNbr)) {
        const BodyPosition p = bodyNbr == TenetBodyNbr ? CalculateTenetPosition(julDayNbr)
                                                       : CalculateCardinalPointPosition(bodyNbr, julDayNbr, location);
        const Values values{p.Longitude, p.Latitude, p.Distance, p.LongitudeSpeed, p.LatitudeSpeed, p.DistanceSpeed};
        return values[static_cast<size_t>(valueIndex)];
    }
    const int32_t flags = BodyCalculationFlagFor(bodyNbr);
    Values values = CalculateBody(bodyNbr, julDayNbr, PositionFlags(flags));
    if (HasDifferencedSpeeds(flags) && valueIndex >= 3) DifferenceSpeeds(bodyNbr, julDayNbr, flags, values);
    if (IsSiderealRightAscensionFrame()) ApplySiderealRightAscensionAnchor(julDayNbr, values);
    return values[static_cast<size_t>(valueIndex)];
}

bool Ephemeris::IsOnSolarDisk(int32_t bodyNbr, double julDayNbr, int32_t flags, const Values& values) {
    if (coordinateOrigin_ == CoordinateOrigin::Heliocentric || !SolarDisk::IsDeflected(bodyNbr)) return false;
    if (sunCache.Valid && sunCache.Flags == flags &&
        SolarDisk::IsClearOf(values[0], values[1], sunCache.Longitude, sunCache.Latitude,
                             julDayNbr - sunCache.JulDayNbr)) {
        return false;
    }
    // Only the Sun's place is needed.
    const Values sun = CalculateBody(0, julDayNbr, flags & ~F::Speed);
    sunCache = SunCache{true, flags, julDayNbr, sun[0], sun[1]};
    return SolarDisk::Contains(values[0], values[1], sun[0], sun[1], sun[2]);
}

void Ephemeris::SetTopocentricLocation(const Location& location) {
    EnsureThreadInitialized();
    try {
        Compute::swe_set_topo(location.Longitude, location.Latitude, location.HeightInMetres());
    } catch (...) {
        throw std::runtime_error("An error occurred while setting the topocentric location.");
    }
}

double Ephemeris::GetTrueObliquity(double julDayNbr) {
    constexpr int32_t ObliquityAndNutation = -1;
    Values values{};
    if (CallLibrary(julDayNbr, ObliquityAndNutation, 0, values.data(), ErrDesc()) < 0) {
        throw std::runtime_error(TakeErrDesc());
    }
    return values[0];
}

double Ephemeris::GetAyanamsa(double julDayNbr) {
    EnsureThreadInitialized();
    UseOwnAyanamsa();
    double ayanamsa = 0;
    const int32_t found = terrestrialTime_
                              ? Compute::swe_get_ayanamsa_ex(julDayNbr, F::SwissEphemeris, &ayanamsa, ErrDesc())
                              : Compute::swe_get_ayanamsa_ex_ut(julDayNbr, F::SwissEphemeris, &ayanamsa, ErrDesc());
    if (found < 0) {
        throw std::runtime_error(TakeErrDesc());
    }
    return ayanamsa;
}

double Ephemeris::GetMemoizedTrueObliquity(double julDayNbr) {
    if (trueObliquityMemo_ && SameJulianDay(trueObliquityMemo_->JulDayNbr, julDayNbr)) {
        return trueObliquityMemo_->Obliquity;
    }
    const double obliquity = GetTrueObliquity(julDayNbr);
    trueObliquityMemo_ = TrueObliquityMemo{julDayNbr, obliquity};
    return obliquity;
}

double Ephemeris::RightAscensionOfAyanamsaPoint(double julDayNbr) {
    const double a = ToRadians(GetAyanamsa(julDayNbr));
    const double e = ToRadians(GetTrueObliquity(julDayNbr));
    return ZodiacMath::Norm360(ToDegrees(std::atan2(std::cos(e) * std::sin(a), std::cos(a))));
}

const Ephemeris::SiderealRaAnchorMemo& Ephemeris::EnsureSiderealRightAscensionAnchor(double julDayNbr) {
    if (!siderealRaAnchorMemo_ || !SameJulianDay(siderealRaAnchorMemo_->JulDayNbr, julDayNbr)) {
        const double anchor = RightAscensionOfAyanamsaPoint(julDayNbr);
        double dailyRate = ZodiacMath::Norm360(RightAscensionOfAyanamsaPoint(julDayNbr + 0.5) -
                                               RightAscensionOfAyanamsaPoint(julDayNbr - 0.5));
        if (dailyRate > 180) dailyRate -= 360;
        siderealRaAnchorMemo_ = SiderealRaAnchorMemo{julDayNbr, anchor, dailyRate};
    }
    return *siderealRaAnchorMemo_;
}

void Ephemeris::ApplySiderealRightAscensionAnchor(double julDayNbr, Values& values) {
    const SiderealRaAnchorMemo& memo = EnsureSiderealRightAscensionAnchor(julDayNbr);
    values[0] = ZodiacMath::Norm360(values[0] - memo.Anchor);
    values[3] = values[3] - memo.DailyRate;
}

}  // namespace Ulzo::EphemerisEngine
