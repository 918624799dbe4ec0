#pragma once

// The names of the study kinds' default grid layouts, which name the files a
// user's default column layout of each kind is kept in: the window and the
// command line read the same files.
namespace Ulzo::StudyLayouts::DefaultGridLayoutNames {

inline constexpr const char* Geocentric = "GeocentricEphemeridesDataGridLayout";
inline constexpr const char* Heliocentric = "HeliocentricEphemeridesDataGridLayout";
inline constexpr const char* Topocentric = "TopocentricEphemeridesDataGridLayout";

}  // namespace Ulzo::StudyLayouts::DefaultGridLayoutNames
