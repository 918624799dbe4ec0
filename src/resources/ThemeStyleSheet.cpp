/*
 * Assembles the application's style sheet from the template here, the shared rules of StyleRoot
 * and the control sections. BuildStyleSheet produces the text for one variant with its colours
 * filled in. ApplicationStyleSheet limits each variant's text to the widgets marked with that
 * variant and joins the two, so one sheet serves both themes.
 */
#include "ControlStyleSections.h"
#include "resources/AppTheme.h"
#include "resources/ColorTokens.h"
#include "resources/StyleRoot.h"
#include "resources/VariantScopedSheet.h"

namespace Ulzo::Resources {

namespace {

// The rules the palette cannot express. "@Key" stands for the colour of that
// key in the variant being built.
constexpr const char* Template = R"(
QMainWindow, QDialog { background-color: @SolidBackgroundFillColorBase; }
QSplitter::handle { background: transparent; }
QMenuBar { background-color: @SolidBackgroundFillColorBase; color: @TextFillColorPrimary; }
/* A menu bar's items are the proxy style's (MenuBarItemLook.h): a rule on
   them would keep that style from sizing and painting them. */
/* A menu's entries are the proxy style's (MenuItemLook.h); a menu declares
   that its ground may be left to that style, or the sheet would paint the
   entries through a fallback of its own. */
QMenu { background-color: @MenuFlyoutPresenterBackground; border: 1px solid @MenuFlyoutPresenterBorderBrush;
        color: @TextFillColorPrimary; padding: 4px 0px; -qt-style-features: background-color; }
QMenu::separator { height: 1px; background: @ControlStrokeColorDisabled; margin: 4px 10px; }
QComboBox QAbstractItemView { background-color: @ComboBoxDropDownBackground;
        border: 1px solid @ComboBoxDropDownBorderBrush; color: @TextFillColorPrimary;
        selection-background-color: @SystemAccentColor; }
QToolTip { background-color: @SystemChromeHighColor; color: @TextFillColorPrimary;
        border: 1px solid @ControlStrokeColorDefault; }
QLabel[class~="refusalNote"] { background-color: @SystemChromeHighColor; color: @TextFillColorPrimary;
        border: 1px solid @SystemFillColorCritical; padding: 3px 6px; }
)";

}  // namespace

QString AppTheme::BuildStyleSheet(DialogServices::ThemeVariant variant) {
    // The template and the shared rules still hold "@Key" tokens and are resolved together; the
    // control sections are handed the variant themselves. They come last, so they win over the
    // earlier rules at equal specificity.
    return ResolveColorTokens(QString::fromLatin1(Template).trimmed() + StyleRoot::Rules(), variant) +
           ControlStyleSections(variant);
}

const QString& AppTheme::ApplicationStyleSheet() {
    // Built on the first call and kept, so later calls return the same string and a change of
    // theme does not rebuild it. A widget carries one mark at a time and so matches one half; a
    // widget without a mark matches neither.
    static const QString sheet =
        ScopeToVariant(BuildStyleSheet(DialogServices::ThemeVariant::Light), DialogServices::ThemeVariant::Light) +
        ScopeToVariant(BuildStyleSheet(DialogServices::ThemeVariant::Dark), DialogServices::ThemeVariant::Dark);
    return sheet;
}

}  // namespace Ulzo::Resources
