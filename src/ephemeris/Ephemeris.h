#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "ephemeris/Ayanamsa.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/EphemerisNotInitializedException.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

// The calculator of one generation run: turns a body number and a Julian day
// (Universal Time, or Terrestrial Time when so set) into a position in the
// study's frame. One calculator is
// used by one worker thread; its memos are not shared.
//
// The static side owns the rule that a thread calculates only after it has
// pointed the library at the data folder: an unprepared thread would get the
// built-in Moshier ephemeris without any sign of it.
class Ephemeris {
public:
    using Values = std::array<double, 6>;

    // ---- static side: the data path and the per-thread preparation ----
    static void Initialize(const std::string& path);
    static void InitializeThread();
    static void ResetThread();
    // Closes the library's files and forgets its settings on this thread.
    static void CloseThread();
    static void EnsureThreadInitialized();
    static bool IsThreadInitialized();
    static std::optional<std::string> DataPath();
    // The calling thread's error-text buffer for the library.
    static char* ErrDesc();
    // The buffer's text, leaving it empty for the next call.
    static std::string TakeErrDesc();

    // ---- calculator ----
    Ephemeris(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin, ReferencePlane referencePlane,
              Ayanamsa ayanamsa = {});

    ZodiacSystem GetZodiacSystem() const { return zodiacSystem_; }
    CoordinateOrigin GetCoordinateOrigin() const { return coordinateOrigin_; }
    ReferencePlane GetReferencePlane() const { return referencePlane_; }
    const Ayanamsa& GetAyanamsaChoice() const { return ayanamsa_; }

    // Julian days given from now on are Terrestrial Time, computed with the
    // library's ephemeris-time calls rather than shifted to universal time.
    void SetTerrestrialTime(bool terrestrial) { terrestrialTime_ = terrestrial; }
    bool UsesTerrestrialTime() const { return terrestrialTime_; }
    // The library's six values at a Julian day of this calculator's scale.
    int32_t CallLibrary(double julDayNbr, int32_t bodyNbr, int32_t flags, double* values, char* errorText) const;
    // Universal time of a Julian day of this calculator's scale, for the
    // library's calls that take only universal time (houses).
    double UniversalDay(double julDayNbr) const { return terrestrialTime_ ? UniversalTimeOf(julDayNbr) : julDayNbr; }
    // Universal time of a Julian day of terrestrial time.
    static double UniversalTimeOf(double julDayTT);
    static double TerrestrialTimeOf(double julDayUT);

    int32_t FrameFlag() const { return frameFlag_; }
    bool IsSiderealRightAscensionFrame() const;
    int32_t BodyCalculationFlag() const;
    int32_t BodyCalculationFlagFor(int32_t bodyNbr) const;
    int32_t HouseCalculationFlag() const;

    BodyPosition GetBodyPos(int32_t bodyNbr, double julDayNbr, const Location& location);
    double GetBodyMetric(int32_t bodyNbr, int valueIndex, double julDayNbr, const Location& location);
    void SetTopocentricLocation(const Location& location);
    double GetTrueObliquity(double julDayNbr);
    // The ayanamsa in degrees at the instant, of this calculator's choice.
    double GetAyanamsa(double julDayNbr);
    double GetMemoizedTrueObliquity(double julDayNbr);

    // Cardinal points (1000 to 1004) and the Tenet barycentre (55), which the
    // library does not compute itself.
    BodyPosition CalculateCardinalPointPosition(int32_t bodyNbr, double julDayNbr, const Location& location);
    BodyPosition CalculateTenetPosition(double julDayNbr);
    void GetObserverGeocentricState(double julDayNbr, int32_t flags, Values& values);

    static constexpr int32_t TenetBodyNbr = 55;
    static bool IsCardinalPoint(int32_t bodyNbr) { return bodyNbr >= 1000 && bodyNbr <= 1004; }

private:
    struct SiderealRaAnchorMemo {
        double JulDayNbr;
        double Anchor;
        double DailyRate;
    };
    struct TrueObliquityMemo {
        double JulDayNbr;
        double Obliquity;
    };

    // GetBodyPos before the check that every value is a finite number.
    BodyPosition CalculateBodyPos(int32_t bodyNbr, double julDayNbr, const Location& location);
    // The library's six values for a body, failing with a readable error.
    Values CalculateBody(int32_t bodyNbr, double julDayNbr, int32_t flags);
    // Topocentric speeds are the derivative of the positions, not the
    // library's (EphemerisTopocentricSpeeds.cpp); such bodies are asked for
    // their positions alone.
    static bool HasDifferencedSpeeds(int32_t flags);
    static int32_t PositionFlags(int32_t flags);
    // Replaces the three speeds of `values` with those of the positions under
    // `flags` around the instant.
    void DifferenceSpeeds(int32_t bodyNbr, double julDayNbr, int32_t flags, Values& values);
    [[noreturn]] void ThrowCalculationFailure(int32_t bodyNbr, double julDayNbr);
    bool IsOnSolarDisk(int32_t bodyNbr, double julDayNbr, int32_t flags, const Values& values);
    BodyPosition WithMotionNearStation(BodyPosition position, double julDayNbr, const Location& location);
    double RightAscensionOfAyanamsaPoint(double julDayNbr);
    const SiderealRaAnchorMemo& EnsureSiderealRightAscensionAnchor(double julDayNbr);
    void ApplySiderealRightAscensionAnchor(double julDayNbr, Values& values);
    // The library keeps one ayanamsa per thread; a calculator sets its own
    // before a sidereal calculation whenever the thread holds another.
    void UseOwnAyanamsa() const;
    // Logs, once per body, that a calculation asked of the data files came
    // from the library's built-in ephemeris instead.
    void WarnIfBuiltInEphemeris(int32_t bodyNbr, double julDayNbr);

    ZodiacSystem zodiacSystem_;
    CoordinateOrigin coordinateOrigin_;
    ReferencePlane referencePlane_;
    Ayanamsa ayanamsa_;
    bool terrestrialTime_ = false;
    int32_t frameFlag_;
    std::optional<SiderealRaAnchorMemo> siderealRaAnchorMemo_;
    std::optional<TrueObliquityMemo> trueObliquityMemo_;
    std::unordered_set<int32_t> bodiesWarnedOfBuiltInEphemeris_;
};

struct EphemerisFactory {
    static Ephemeris Build(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin, ReferencePlane referencePlane,
                           Ayanamsa ayanamsa = {});
};

// Readable messages for the two centaurs, whose data files cover only part of
// history; the library's own text for them is cryptic.
struct EphemerisRange {
    static std::optional<std::string> TryDescribe(int32_t bodyNbr, double julDayTT);
    // Whether the body's data covers only part of history, so a run's dates
    // are worth checking against it.
    static bool HasLimitedSpan(int32_t bodyNbr);
    // TryDescribe for an instant in universal time. Touches no data file, so
    // it may be asked before any run, on any thread.
    static std::optional<std::string> TryDescribeUT(int32_t bodyNbr, double julDayUT);
};

struct MotionClassification {
    MotionState State;
    double Rate;  // degrees per day
};

// Motion near a station, where the library's speed is too small to trust.
struct EventTimeMath {
    static double RateHalfIntervalFor(const Ephemeris& ephemeris, int32_t bodyNbr);
    static MotionClassification ClassifyMotion(Ephemeris& ephemeris, int32_t bodyNbr, double julDayNbr, double value,
                                               double speed, const Location& location);
};

}  // namespace Ulzo::EphemerisEngine
