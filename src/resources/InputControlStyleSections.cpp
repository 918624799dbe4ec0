#include "resources/StyleRoot.h"

namespace Ulzo::Resources {

namespace {

// Qt style sheets rank a rule by its selector's specificity before its
// order, so each family keeps its state rules at one specificity (type,
// class, one state) and lists them rest, pointer over, focus, disabled: the
// later state then wins where two apply at once. A frame wider than one
// pixel cannot be fractional here, so focus draws two and gives one back in
// the padding, which keeps the text still. While an editable text box blends
// from one look to the next its field and frame are painted beneath it
// (TextBoxFieldFade), so the sheet leaves them transparent.

// The calendar date picker paints its own field, frame and chevron; its box
// and button lie on them without a look of their own. The box's text and
// hint colours come from the picker, since a sheet's colour would fade the
// hint to half of it.
constexpr std::string_view CalendarDatePickerRules = R"(
Ulzo--Controls--CalendarDatePicker QLineEdit#PART_TextBox { background: transparent; border: none;
        padding: 0px 0px 0px 5px; max-height: 22px; }
Ulzo--Controls--CalendarDatePicker QToolButton#PART_Button { background: transparent; border: none;
        min-width: 32px; max-width: 32px; max-height: 22px; }
)";

constexpr std::string_view CheckBoxRules = R"(
QCheckBox { color: @TextFillColorPrimary; min-width: 10px; min-height: 24px; spacing: 8px; }
QCheckBox:disabled { color: @TextFillColorPrimary; }
)";

constexpr std::string_view ComboBoxRules = R"(
QComboBox[class~="regularComboBox"] { min-height: 22px; max-height: 22px; padding: 0px 7px; border-radius: 3px;
        background-color: @ControlFillColorDefault; color: @TextFillColorPrimary;
        border: 1px solid @ControlStrokeColorDefault; }
QComboBox[class~="regularComboBox"]:hover { background-color: @ControlFillColorSecondary;
        border: 1px solid @ControlStrokeColorSecondary; padding: 0px 7px; }
QComboBox[class~="regularComboBox"]:focus { background-color: @ControlFillColorSecondary;
        border: 2px solid @SystemAccentColor; padding: 0px 6px; }
QComboBox[class~="regularComboBox"]:disabled { background-color: @ControlFillColorDisabled;
        border: 1px solid @ControlStrokeColorDisabled; color: @TextFillColorDisabled; padding: 0px 7px; }
QComboBox[class~="regularComboBox"]::drop-down { border: none; width: 20px; }
)";

// The combo box draws the field and the chevron; the text box laid over it
// shows the text, so the combo's own text stays invisible.
constexpr std::string_view DropdownRules = R"(
QComboBox[class~="dropdownComboBox"] { min-height: 22px; max-height: 22px; padding: 0px 7px; border-radius: 3px;
        background-color: @ControlFillColorDefault; color: transparent;
        border: 1px solid @ControlStrokeColorDefault; }
QComboBox[class~="dropdownComboBox"]:hover { background-color: @ControlFillColorSecondary;
        border: 1px solid @ControlStrokeColorSecondary; padding: 0px 7px; }
QComboBox[class~="dropdownComboBox"]:focus { background-color: @ControlFillColorDefault;
        border: 2px solid @SystemAccentColor; padding: 0px 6px; min-height: 20px; max-height: 20px; }
QComboBox[class~="dropdownComboBox"][class~="accentHold"] { background-color: @ControlFillColorDefault;
        border: 2px solid @SystemAccentColor; padding: 0px 6px; min-height: 20px; max-height: 20px; }
QComboBox[class~="dropdownComboBox"]:disabled { background-color: @ControlFillColorDisabled;
        border: 1px solid @ControlStrokeColorDisabled; padding: 0px 7px; }
QComboBox[class~="dropdownComboBox"]::drop-down { border: none; width: 28px; }
QComboBox[class~="dropdownComboBox"]::down-arrow { image: none; width: 0px; height: 0px; }
QComboBox[class~="dropdownComboBox"] QAbstractItemView { padding: 2px 0px; outline: none; }
QComboBox[class~="dropdownComboBox"] QAbstractItemView::item { min-height: 26px; padding: 0px 10px;
        color: @TextFillColorPrimary; }
QComboBox[class~="dropdownComboBox"] QAbstractItemView::item:hover { background-color: @SubtleFillColorSecondary; }
QComboBox[class~="dropdownComboBox"] QAbstractItemView::item:selected {
        background-color: @SystemAccentColorLight2%60;
        color: @TextFillColorPrimary; }
QLineEdit[class~="dropdownTextBox"] { min-height: 24px; max-height: 24px; padding: 0px 5px;
        background: transparent; border: none; color: @TextFillColorPrimary; }
QLineEdit[class~="dropdownTextBox"]:disabled { color: @TextFillColorDisabled; }
)";

// A field's caption stays a shade softer than the value beside it, and keeps
// that look when its field is disabled. Its text starts at the padding: a
// label whose sheet gives it a box would otherwise indent its text by half
// an "x" more.
constexpr std::string_view LabelRules = R"(
QLabel[class~="regularLabel"] { color: @TextFillColorPrimary%95; font-size: 11px; padding: 2px 2px 3px 2px;
    qproperty-indent: 0; }
)";

constexpr std::string_view MaskedPickerRules = R"(
Ulzo--Controls--MaskedPickerBase QLineEdit#PART_MaskedTextBox { background: transparent; border: none;
        color: @TextFillColorPrimary; padding: 0px 0px 0px 6px; max-height: 22px; }
Ulzo--Controls--MaskedPickerBase QLineEdit#PART_MaskedTextBox:disabled { color: @TextFillColorDisabled; }
Ulzo--Controls--MaskedPickerBase QToolButton#PART_DropDownButton { background: transparent; border: none;
        min-width: 32px; max-width: 32px; max-height: 22px; }
)";

// The small square button beside an entry field: the field's own colours,
// focus looking like hover (no accent frame), as high and wide as the field.
constexpr std::string_view TextBoxButtonRules = R"(
QPushButton[class~="textBoxButton"] { min-width: 18px; max-width: 18px; min-height: 18px; max-height: 18px;
        padding: 2px; border-radius: 6px; background-color: @ControlFillColorDefault;
        border: 1px solid @ControlStrokeColorDefault; color: @TextFillColorPrimary; font-weight: 400; }
QPushButton[class~="textBoxButton"]:hover, QPushButton[class~="textBoxButton"]:focus,
QPushButton[class~="textBoxButton"]:pressed { background-color: @ControlFillColorSecondary;
        border: 1px solid @ControlStrokeColorSecondary; color: @TextFillColorPrimary; }
QPushButton[class~="textBoxButton"]:disabled { background-color: @ControlFillColorDisabled;
        border: 1px solid @ControlStrokeColorDisabled; color: @TextFillColorDisabled; font-weight: 400; }
)";

constexpr std::string_view TextBoxRules = R"(
QLineEdit[class~="regularTextBox"], QLineEdit[class~="readOnlyTextBox"] { min-height: 22px; max-height: 22px;
        padding: 0px 5px; border-radius: 3px; background-color: @ControlFillColorDefault;
        color: @TextFillColorPrimary; border: 1px solid @ControlStrokeColorDefault; }
QLineEdit[class~="regularTextBox"]:hover { background-color: @ControlFillColorSecondary;
        border: 1px solid @ControlStrokeColorSecondary; padding: 0px 5px; }
QLineEdit[class~="regularTextBox"]:focus { background-color: @ControlFillColorSecondary;
        border: 2px solid @SystemAccentColor; padding: 0px 4px; }
QLineEdit[class~="readOnlyTextBox"] { qproperty-readOnly: true; }
QLineEdit[class~="readOnlyTextBox"]:hover, QLineEdit[class~="readOnlyTextBox"]:focus {
        background-color: @ControlFillColorDefault; border: 1px solid @ControlStrokeColorDefault; padding: 0px 5px; }
QLineEdit[class~="regularTextBox"]:disabled, QLineEdit[class~="readOnlyTextBox"]:disabled {
        background-color: @ControlFillColorDisabled; border: 1px solid @ControlStrokeColorDisabled;
        color: @TextFillColorDisabled; padding: 0px 5px; }
QLineEdit[class~="regularTextBox"][fieldFading="true"] { background-color: transparent; border-color: transparent; }
QLineEdit[class~="regularTextBox"][class~="inputError"] { border: 1px solid @SystemFillColorCritical; padding: 0px 5px; }
QLineEdit[class~="regularTextBox"][class~="inputError"]:focus { border: 2px solid @SystemFillColorCritical;
        padding: 0px 4px; }
)";

constexpr std::string_view TitleLabelRules = R"(
QLabel[class~="titleLabel"] { color: @TextFillColorPrimary; font-size: 13px; padding: 2px 2px 3px 2px;
    qproperty-indent: 0; }
QLabel[class~="titleLabel"]:disabled { color: @TextFillColorDisabled; }
)";

constexpr StyleSection Sections[] = {
    {"CalendarDatePickerStyles", CalendarDatePickerRules},
    {"CheckBoxStyles", CheckBoxRules},
    {"ComboBoxStyles", ComboBoxRules},
    {"DropdownStyles", DropdownRules},
    {"LabelStyles", LabelRules},
    {"MaskedDatePickerStyles", MaskedPickerRules},
    {"TextBoxButtonStyles", TextBoxButtonRules},
    {"TextBoxStyles", TextBoxRules},
    {"TitleLabelStyles", TitleLabelRules},
};

}  // namespace

std::span<const StyleSection> StyleRoot::InputControlSections() { return Sections; }

}  // namespace Ulzo::Resources
