#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace Ulzo::Resources {

// One part of the application's style sheet, written with "@Key" colour
// tokens that the theme replaces by the colours of the variant it builds.
struct StyleSection {
    std::string_view Name;
    std::string_view Rules;
};

// The shared sizes every entry control is laid out with.
inline constexpr int DataEntryControlHeight = 24;
inline constexpr int ControlContentThemeFontSize = 12;

class StyleRoot final {
public:
    // The section names in the order their rules are appended; a later
    // section wins over an earlier one for the same property at the same
    // specificity.
    static std::span<const std::string_view> SectionOrder();

    // The sections of the entry controls: text boxes, labels, combo boxes,
    // dropdowns, check boxes, pickers and switches.
    static std::span<const StyleSection> InputControlSections();

    // Every known section in SectionOrder, then the rules that apply to
    // controls by type alone. Still holds the "@Key" tokens.
    static QString Rules();

    // Sets the proxy style and the application font on the running
    // application; does nothing without one.
    static void InstallOnApplication();

    // The family the application writes its text in: the preferred one when
    // installed, else the closest installed one.
    static QString FontFamily();
};

}  // namespace Ulzo::Resources
