/*
 * Holds the light and dark value of every named theme colour and turns a key and a theme variant
 * into a QColor. Lookups search one constant table, which Entries also exposes whole, so both give
 * the same values. The check box keys and the names after @ in the button style rules are spelled
 * as they are here, so renaming an entry means changing them too.
 */
#include "resources/ColorSets.h"

#include <algorithm>

#include "resources/ResourceErrors.h"

namespace Ulzo::Resources {

namespace {

// Each row is key, light value, dark value, written as 0xAARRGGBB with the alpha first.
// SmokeFillColorDefault is thus about 25% opaque in light (0x40 of 0xFF) and 40% in dark (0x66).
// Some rows repeat the same pair under different keys, such as ControlStrokeColorDefault and the
// menu and combo box borders, and nothing ties them together: a new shade has to be entered in
// each.
constexpr ColorSetEntry Table[] = {
    {"SystemAccentColor", 0xFF2563EB, 0xFFBF4800},
    {"SystemAccentBackgroundColor", 0xFFE8EEF4, 0xFF1F3760},
    {"SystemAccentBackgroundColorLight1", 0xFFD8E4F0, 0xFF2F4978},
    {"SystemAccentColorLight1", 0xFF3B82F6, 0xFFD45C17},
    {"SystemAccentColorLight2", 0xFF60A5FA, 0xFFE86F2D},
    {"SystemAccentColorLight3", 0xFF93C5FD, 0xFFFC8243},
    {"SystemAccentColorDark1", 0xFF1D4ED8, 0xFF8B3500},
    {"SystemAccentColorDark2", 0xFF1E40AF, 0xFF6B2800},
    {"SystemAccentColorDark3", 0xFF1E3A8A, 0xFF4D1C00},
    {"SystemChromeLowColor", 0xFFFFFFFF, 0xFF181C22},
    {"SystemChromeMediumColor", 0xFFF1F3F6, 0xFF212932},
    {"SystemChromeHighColor", 0xFFFFFFFF, 0xFF2A3542},
    {"SystemChromeGrayColor", 0xFF5B6677, 0xFF6B7A9B},
    {"SystemChromeAltLowColor", 0xFFE9EEF6, 0xFF1F242F},
    {"ControlFillColorDefault", 0xFFF7F8FA, 0xFF2A3542},
    {"ControlFillColorSecondary", 0xFFEEF0F3, 0xFF2F3B4A},
    {"ControlFillColorTertiary", 0xFFE4E7EC, 0xFF252F3A},
    {"ControlFillColorDisabled", 0xFFF2F3F5, 0xFF28323E},
    {"ContentBackgroundColor", 0xFFFFFFFF, 0xFF26303C},
    {"ControlStrokeColorDefault", 0xFF747D8B, 0xFF4C5A7A},
    {"ControlStrokeColorSecondary", 0xFF586170, 0xFF7A8AB0},
    {"ControlStrokeColorDisabled", 0xFFD9DDE3, 0xFF3B465F},
    {"TextFillColorPrimary", 0xFF14181E, 0xFFD5DDE4},
    {"TextFillColorSecondary", 0xFF3A4250, 0xFFC2CBD5},
    {"TextFillColorTertiary", 0xFF566070, 0xFFB1BECE},
    {"TextFillColorDisabled", 0xFF8C94A1, 0xFFA5B0BA},
    {"ErrorText", 0xFF14181E, 0xFFD5DDE4},
    {"SystemFillColorCaution", 0xFF8A5300, 0xFFFCE100},
    {"SystemFillColorCritical", 0xFFC0271A, 0xFFFF99A4},
    {"SystemFillColorSuccessBackground", 0xFFDDF3E3, 0xFF006400},
    {"TextFillColorSuccess", 0xFF17602D, 0xFFDCE3EA},
    {"GlyphType1Color", 0xFF0D9488, 0xFF12A8A8},
    {"GlyphType2Color", 0xFF15930D, 0xFF3FB338},
    {"GlyphType3Color", 0xFF2563EB, 0xFF3387C7},
    {"GlyphType4Color", 0xFF0891B2, 0xFF4DBCC5},
    {"GlyphType5Color", 0xFF9333EA, 0xFFBB68C6},
    {"GlyphType6Color", 0xFFC46C03, 0xFFB8860B},
    {"GlyphType7Color", 0xFFDC2626, 0xFFCA595D},
    {"GlyphType8Color", 0xFF6B7280, 0xFF9EA6AE},
    {"GlyphType9Color", 0xFFEA580C, 0xFFE07B39},
    {"GlyphType10Color", 0xFFDB2777, 0xFFD4637A},
    {"GlyphType11Color", 0xFFB8704B, 0xFFD9B65D},
    {"GlyphType12Color", 0xFF3F6FD0, 0xFF87A9FF},
    {"GlyphDisabledColor", 0xFF9CA3AF, 0xFF4C5A7A},
    {"SolidBackgroundFillColorBase", 0xFFFFFFFF, 0xFF15181F},
    {"SolidBackgroundFillColorSecondary", 0xFFF7F8FA, 0xFF20242F},
    {"SolidBackgroundFillColorTertiary", 0xFFF1F3F6, 0xFF2A3542},
    {"SubtleFillColorTransparent", 0x00000000, 0x00FFFFFF},
    {"SubtleFillColor", 0xFFEBEEF2, 0xFF404D66},
    {"SubtleFillColorSecondary", 0xFFF1F3F6, 0xFF333F52},
    {"SubtleFillColorTertiary", 0xFFF7F8FA, 0xFF2A3542},
    {"SmokeFillColorDefault", 0x40000000, 0x660A1626},
    {"DragGhostBackgroundColor", 0xFFD3D8DF, 0x20FFFFFF},
    {"MenuBackgroundColor", 0xFFFFFFFF, 0xFF1E252F},
    {"MenuFlyoutPresenterBackground", 0xFFFFFFFF, 0xFF1E252F},
    {"MenuFlyoutPresenterBorderBrush", 0xFF747D8B, 0xFF4C5A7A},
    {"ComboBoxDropDownBackground", 0xFFFFFFFF, 0xFF1E252F},
    {"ComboBoxDropDownBorderBrush", 0xFF747D8B, 0xFF4C5A7A},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const ColorSetEntry> ColorSets::Entries() { return Table; }

QColor ColorSets::Color(std::string_view key, DialogServices::ThemeVariant variant) {
    // Keys are matched exactly, case included, and the first match wins, so a duplicate further
    // down would never be reached.
    const auto entry = std::ranges::find(Table, key, &ColorSetEntry::Key);
    // An unknown key throws rather than yielding a default colour, so a misspelt name shows at its
    // first lookup.
    if (entry == std::end(Table)) throw KeyNotFoundException(key);
    // fromRgba keeps the alpha, which QColor's plain QRgb constructor would drop, making
    // SubtleFillColorTransparent opaque. A variant other than Light gets the dark value:
    // SystemAccentColor is 37, 99, 235 in light and 191, 72, 0 otherwise.
    return QColor::fromRgba(variant == DialogServices::ThemeVariant::Light ? entry->Light : entry->Dark);
}

}  // namespace Ulzo::Resources
