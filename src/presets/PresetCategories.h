#pragma once

#include <cstdint>

namespace Ulzo::Presets {

// The numbers are stored in the preset files and must never change. The
// application creates body lists of category Single only; a file may carry
// the others, and each forms a default scope of its own.
enum class BodyListCategory : std::int32_t {
    Single = 0,
    DualInner = 1,
    DualOuter = 2,
    TripleInner = 3,
    TripleMiddle = 4,
    TripleOuter = 5,
    QuadInner = 6,
    QuadInnerMiddle = 7,
    QuadOuterMiddle = 8,
    QuadOuter = 9,
    Natal = 10,
    ChartTransiting = 11,
    ChartNatal = 12,
    Significators = 13,
    Promissors = 14,
};

// Categories of chart-aspects presets, a kind the shared preset file may
// carry and this application never creates.
enum class AspectListCategory : std::int32_t {
    Transiting = 0,
    AspectHotspots = 1,
    TransitToNatal = 2,
    EclipseToNatal = 3,
    PrimaryDirections = 4,
    SolarArcDirections = 5,
    ChartMundane = 6,
    ChartNatal = 7,
    ChartTransit = 8,
    SecondaryProgressions = 9,
    MidpointAspects = 10,
    TransitingMidpointAspects = 11,
    ChartPrimaryDirections = 12,
    ChartSolarArcDirections = 13,
    ChartSecondaryProgressions = 14,
};

}  // namespace Ulzo::Presets
