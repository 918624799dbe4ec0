#include "ControlStyleSections.h"

namespace Ulzo::Resources {

// Push buttons keep their size whatever the caption; a style sheet sizes the
// box inside border and padding, so the sizes below are the whole less those. Style sheets take whole
// pixels, so the one-and-a-half-pixel focus border is drawn at two, with a
// pixel less padding so the caption stays where it was. The press shrink and
// the disabled fading are the press effect's (ButtonPressEffect); a menu-item
// button's fill fades in and out beneath it (MenuItemButtonFade). The run
// and presets buttons' focus looks are too close to their rest to be seen, so
// focus the keyboard gave them (FocusVisibility) also turns their border to
// the accent.
const char* ButtonStyleRules() {
    return R"(
QPushButton[class~="regularButton"], QPushButton[class~="repeatButton"], QPushButton[class~="runButton"] {
    min-width: 74px; max-width: 74px; min-height: 20px; max-height: 20px; padding: 2px;
    background-color: @ControlFillColorDefault; border: 1px solid @ControlStrokeColorDefault; border-radius: 5px;
    color: @TextFillColorPrimary; font-weight: 400; }
QPushButton[class~="runButton"] { background-color: @SystemAccentBackgroundColor; }
QPushButton[class~="regularButton"]:hover, QPushButton[class~="repeatButton"]:hover {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary; font-weight: 500; }
QPushButton[class~="runButton"]:hover {
    background-color: @SystemAccentBackgroundColorLight1; border-color: @ControlStrokeColorDefault; color: @TextFillColorPrimary; font-weight: 500; }
QPushButton[class~="regularButton"]:focus, QPushButton[class~="repeatButton"]:focus {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary;
    border-width: 2px; padding: 1px; font-weight: 500; }
QPushButton[class~="runButton"]:focus {
    background-color: @SystemAccentBackgroundColorLight1; border-color: @ControlStrokeColorDefault; color: @TextFillColorPrimary;
    border-width: 2px; padding: 1px; font-weight: 500; }
QPushButton[class~="regularButton"]:pressed, QPushButton[class~="repeatButton"]:pressed, QPushButton[class~="runButton"]:pressed {
    background-color: @ControlFillColorTertiary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary; font-weight: 500; }
QPushButton[class~="regularButton"]:disabled, QPushButton[class~="repeatButton"]:disabled, QPushButton[class~="runButton"]:disabled {
    background-color: @ControlFillColorDisabled; border-color: @ControlStrokeColorDisabled; color: @TextFillColorDisabled; font-weight: 400; }

QPushButton[class~="inlineButton"], QPushButton[class~="editButton"] {
    min-width: 18px; max-width: 18px; min-height: 18px; max-height: 18px; padding: 2px;
    background-color: @ControlFillColorDefault; border: 1px solid @ControlStrokeColorDefault; border-radius: 5px;
    color: @TextFillColorPrimary; font-weight: 400; }
QPushButton[class~="editButton"] { min-width: 22px; max-width: 22px; min-height: 22px; max-height: 22px; padding: 0px; }
QPushButton[class~="layoutButton"] {
    min-width: 11px; max-width: 11px; min-height: 6px; max-height: 6px; padding: 2px;
    background-color: @ControlFillColorDefault; border: 1px solid @ControlStrokeColorDefault;
    border-bottom-left-radius: 2px; border-bottom-right-radius: 2px; color: @TextFillColorPrimary; }
QPushButton[class~="presetButton"] {
    min-width: 11px; max-width: 11px; padding: 0px 0px 0px 3px; background-color: @ControlFillColorDefault;
    border: 1px solid @ControlStrokeColorDefault; border-radius: 5px; color: @TextFillColorPrimary; }
QPushButton[class~="inlineButton"]:hover, QPushButton[class~="editButton"]:hover, QPushButton[class~="editButton"]:focus {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary; font-weight: 500; }
QPushButton[class~="inlineButton"]:focus {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; border-width: 2px; padding: 1px; font-weight: 500; }
QPushButton[class~="inlineButton"]:pressed {
    background-color: @ControlFillColorTertiary; border-color: @ControlStrokeColorSecondary; font-weight: 500; }
QPushButton[class~="layoutButton"]:hover, QPushButton[class~="layoutButton"]:focus,
QPushButton[class~="presetButton"]:hover, QPushButton[class~="presetButton"]:focus {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary; }
QPushButton[class~="inlineButton"]:disabled, QPushButton[class~="editButton"]:disabled,
QPushButton[class~="layoutButton"]:disabled, QPushButton[class~="presetButton"]:disabled {
    background-color: @ControlFillColorDisabled; border-color: @ControlStrokeColorDisabled; color: @TextFillColorDisabled; font-weight: 400; }

QPushButton[class~="menuItemButton"] {
    margin: 0px; padding: 0px; border: none; background-color: transparent; color: @TextFillColorPrimary; text-align: left; }
QPushButton[class~="menuItemButton"]:hover, QPushButton[class~="menuItemButton"]:focus { color: @TextFillColorPrimary; }
QPushButton[class~="menuItemButton"]:disabled { color: @TextFillColorDisabled; }

QPushButton[class~="runButton"][keyboardFocus="true"]:focus,
QPushButton[class~="presetButton"][keyboardFocus="true"]:focus { border-color: @SystemAccentColor; }
)";
}

}  // namespace Ulzo::Resources
