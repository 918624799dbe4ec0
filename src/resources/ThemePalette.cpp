/*
 * Builds the Qt palette for one theme variant, with its colours looked up by key. The roles set
 * here first get one colour in all three colour groups, and then five of them get a separate
 * colour for disabled widgets. That order matters, because the first step writes the disabled
 * group as well.
 */
#include "resources/AppTheme.h"
#include "resources/ColorSets.h"

namespace Ulzo::Resources {

namespace {

// Both accents are deep enough for white text on a selection.
constexpr QRgb TextOnAccent = 0xFFFFFFFF;

}  // namespace

QPalette AppTheme::BuildPalette(DialogServices::ThemeVariant variant) {
    // Bound to the variant passed in rather than the one in force, so the palette of either
    // variant can be built whichever is showing.
    const auto color = [variant](std::string_view key) { return ColorSets::Color(key, variant); };
    QPalette palette;
    const auto setAll = [&palette](QPalette::ColorRole role, const QColor& value) {
        // Disabled starts out with the same colour as Active, so a role without an override at the
        // end, such as Highlight, looks the same on a disabled widget.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, value);
    };
    setAll(QPalette::Window, color("SolidBackgroundFillColorBase"));
    setAll(QPalette::WindowText, color("TextFillColorPrimary"));
    setAll(QPalette::Base, color("ContentBackgroundColor"));
    setAll(QPalette::AlternateBase, color("SolidBackgroundFillColorSecondary"));
    setAll(QPalette::Text, color("TextFillColorPrimary"));
    setAll(QPalette::PlaceholderText, color("TextFillColorTertiary"));
    setAll(QPalette::Button, color("ControlFillColorDefault"));
    setAll(QPalette::ButtonText, color("TextFillColorPrimary"));
    setAll(QPalette::BrightText, color("SystemChromeLowColor"));
    setAll(QPalette::ToolTipBase, color("SystemChromeHighColor"));
    setAll(QPalette::ToolTipText, color("TextFillColorPrimary"));
    setAll(QPalette::Light, color("SubtleFillColorTertiary"));
    setAll(QPalette::Midlight, color("ControlFillColorSecondary"));
    setAll(QPalette::Mid, color("ControlStrokeColorDisabled"));
    setAll(QPalette::Dark, color("ControlStrokeColorDefault"));
    setAll(QPalette::Shadow, color("ControlStrokeColorSecondary"));
    // Selection, focus and links take the application's accent, not the platform's.
    setAll(QPalette::Highlight, color("SystemAccentColor"));
    // The one role not looked up by key: it is the same opaque white in both variants.
    setAll(QPalette::HighlightedText, QColor::fromRgba(TextOnAccent));
    setAll(QPalette::Link, color("SystemAccentColor"));
    setAll(QPalette::LinkVisited, color("SystemAccentColorDark1"));

    // Must stay below the setAll calls, which would overwrite it. Disabled Text, for example, is
    // first TextFillColorPrimary and ends as TextFillColorDisabled, while Active and Inactive keep
    // the primary colour.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color("TextFillColorDisabled"));
    palette.setColor(QPalette::Disabled, QPalette::Text, color("TextFillColorDisabled"));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, color("TextFillColorDisabled"));
    palette.setColor(QPalette::Disabled, QPalette::Button, color("ControlFillColorDisabled"));
    palette.setColor(QPalette::Disabled, QPalette::Base, color("ControlFillColorDisabled"));
    return palette;
}

}  // namespace Ulzo::Resources
