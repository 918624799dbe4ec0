/*
 * Puts together the text of the application's style sheet and installs the proxy style and default
 * font. Rules sorts the sections by their place in a fixed table and joins them, with the rules on
 * bare control types last; names such as @SystemAccentColorLight2 stay in the text unreplaced.
 * InstallOnApplication compares what is in force with what is wanted before it sets anything, so
 * calling it again changes nothing that already fits.
 */
#include "resources/StyleRoot.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "ControlsProxyStyle.h"

namespace Ulzo::Resources {

namespace {

// The position in this table is the position in the sheet, and between rules of equal specificity
// the later one wins. The order is not quite alphabetical: RegularListBoxStyles comes after
// StatusIndicatorStyles, so sorting the names would change which rule prevails.
constexpr std::string_view Order[] = {
    "CalendarDatePickerStyles",
    "CheckBoxStyles",
    "ComboBoxStyles",
    "DataGridCellStyles",
    "DataGridStyles",
    "DisplayDataGridStyles",
    "DropdownStyles",
    "DropDownToolbarButtonStyles",
    "EditButtonStyles",
    "EditorDataGridStyles",
    "GroupedListBoxStyles",
    "InlineButtonStyles",
    "LabelStyles",
    "LayoutButtonStyles",
    "ListBoxStyles",
    "MaskedDatePickerStyles",
    "MaskedTimePickerStyles",
    "MenuItemButtonStyles",
    "MenuItemStyles",
    "NumericDataGridStyles",
    "PanelListBoxStyles",
    "PathIconStyles",
    "PresetButtonStyles",
    "RegularButtonStyles",
    "RepeatButtonStyles",
    "RunButtonStyles",
    "StatusIndicatorStyles",
    "RegularListBoxStyles",
    "TabControlStyles",
    "TextBoxButtonStyles",
    "TextBoxStyles",
    "ThemeSwitchStyles",
    "TitleLabelStyles",
    "ToggleSwitchStyles",
    "ToolbarButtonStyles",
};

// Rules on control types alone, after every section.
constexpr std::string_view TypeRules = R"(
QLineEdit { selection-background-color: @SystemAccentColorLight2; }
)";

constexpr const char* PreferredFamily = "Inter";
// Neutral sans-serif faces close to the preferred one in width and x-height.
constexpr const char* FallbackFamilies[] = {"Noto Sans", "Open Sans", "Liberation Sans", "DejaVu Sans"};

// A name missing from the table gets the table's length as its rank, which puts its section after
// all the listed ones.
std::size_t RankOf(std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(Order, name) - std::begin(Order));
}

// Once the application has a style sheet, its style is the sheet's own, which
// wraps (and owns) the style it was given; setting the proxy again would
// replace that and re-polish every widget.
bool ProxyStyleInForce() {
    QStyle* style = QApplication::style();
    return qobject_cast<ControlsProxyStyle*>(style) ||
           style->findChild<ControlsProxyStyle*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

std::span<const std::string_view> StyleRoot::SectionOrder() { return Order; }

QString StyleRoot::Rules() {
    std::vector<StyleSection> sections(InputControlSections().begin(), InputControlSections().end());
    // The sort is stable, so sections with the same rank, unlisted ones included, keep the order
    // they were given in.
    std::ranges::stable_sort(sections, {}, [](const StyleSection& section) { return RankOf(section.Name); });
    QString rules;
    for (const StyleSection& section : sections) {
        // The length is passed along because a string_view need not end in a null. Names and rules
        // are read as Latin-1, so other characters in them would come out garbled.
        rules += QStringLiteral("\n/* %1 */").arg(QString::fromLatin1(section.Name.data(), section.Name.size()));
        rules += QString::fromLatin1(section.Rules.data(), section.Rules.size());
    }
    return rules + QString::fromLatin1(TypeRules.data(), TypeRules.size());
}

// The first installed family wins, the preferred one before the fallbacks; with none of them
// installed, the system's general font is used.
QString StyleRoot::FontFamily() {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(QLatin1String(PreferredFamily))) return QString::fromLatin1(PreferredFamily);
    for (const char* family : FallbackFamilies)
        if (installed.contains(QLatin1String(family))) return QString::fromLatin1(family);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void StyleRoot::InstallOnApplication() {
    // Styles and fonts need a QApplication; with no application object, or a plain
    // QCoreApplication, nothing is done.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // QApplication takes ownership of the style it is given.
    if (!ProxyStyleInForce()) QApplication::setStyle(new ControlsProxyStyle());
    const QFont current = QApplication::font();
    // A font sized in points reports a pixel size of -1, so it is replaced even when its family
    // already fits.
    if (current.pixelSize() == ControlContentThemeFontSize && current.family() == FontFamily()) return;
    QFont font(FontFamily());
    font.setPixelSize(ControlContentThemeFontSize);
    QApplication::setFont(font);
}

}  // namespace Ulzo::Resources
