#include "chart_views/ChartPalette.h"

#include <array>

#include "resources/ColorSets.h"

namespace Ulzo::ChartViews {

namespace {

using Ulzo::Resources::ColorSets;
using Ulzo::Resources::ThemeVariant;

// Eight colours colour-blind readers tell apart, in each theme's shade: the
// light theme's yellow and sky blue darkened to stand out from white, the
// dark theme's blue and black lightened to stand out from its ground.
constexpr std::array<QRgb, 8> LightColors = {0xFF0072B2, 0xFFD55E00, 0xFF009E73, 0xFFCC79A7,
                                             0xFFB58900, 0xFF2E8BC0, 0xFFE69F00, 0xFF000000};
constexpr std::array<QRgb, 8> DarkColors = {0xFF56B4E9, 0xFFE69F00, 0xFF009E73, 0xFFCC79A7,
                                            0xFFF0E442, 0xFF4C9BE8, 0xFFD55E00, 0xFFF2F2F2};
constexpr std::array<Qt::PenStyle, 3> Styles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};

}  // namespace

ChartColors ChartColors::For(bool dark) {
    const ThemeVariant variant = dark ? ThemeVariant::Dark : ThemeVariant::Light;
    ChartColors colors;
    colors.Dark = dark;
    colors.Ground = ColorSets::Color("ContentBackgroundColor", variant);
    colors.Text = ColorSets::Color("TextFillColorSecondary", variant);
    colors.Axis = ColorSets::Color("ControlStrokeColorDefault", variant);
    colors.Grid = ColorSets::Color("ControlStrokeColorDisabled", variant);
    colors.Reference = ColorSets::Color("SystemFillColorCritical", variant);
    colors.Crosshair = ColorSets::Color("TextFillColorTertiary", variant);
    colors.Selection = ColorSets::Color("SystemAccentColor", variant);
    colors.Selection.setAlpha(50);
    return colors;
}

BodyLook ChartColors::Body(int index) const {
    const auto& colors = Dark ? DarkColors : LightColors;
    const auto slot = static_cast<std::size_t>(index) % colors.size();
    const auto round = static_cast<std::size_t>(index) / colors.size();
    return {QColor::fromRgba(colors[slot]), Styles[round % Styles.size()]};
}

}  // namespace Ulzo::ChartViews
