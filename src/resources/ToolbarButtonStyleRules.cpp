#include "ControlStyleSections.h"

namespace Ulzo::Resources {

// Square toolbar buttons; their icons keep the glyph colour in every state but
// disabled (the glyph icon engine), and a click leaves keyboard focus where
// it was, so the focus look marks keyboard focus only. The drop-down toolbar
// button has the same face and states at 42 x 28, its icon in the part left
// of the chevron that the button paints itself; its menu's items are 30 high.
const char* ToolbarButtonStyleRules() {
    return R"(
QPushButton[class~="toolbarButton"] {
    min-width: 20px; max-width: 20px; min-height: 22px; max-height: 22px; padding: 2px 3px;
    background-color: @ControlFillColorDefault; border: 1px solid @ControlStrokeColorDefault; border-radius: 5px;
    color: @TextFillColorPrimary; }
QPushButton[class~="toolbarButton"]:hover {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary; }
QPushButton[class~="toolbarButton"]:focus {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary;
    border-width: 2px; padding: 1px 2px; }
QPushButton[class~="toolbarButton"]:pressed {
    background-color: @ControlFillColorTertiary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary; }
QPushButton[class~="toolbarButton"]:disabled {
    background-color: @ControlFillColorDisabled; border-color: @ControlStrokeColorDisabled; color: @TextFillColorDisabled;
    border-width: 1px; padding: 2px 3px; }
QToolButton[class~="dropDownToolbarButton"] {
    min-width: 24px; max-width: 24px; min-height: 22px; max-height: 22px; padding: 2px 14px 2px 2px;
    background-color: @ControlFillColorDefault; border: 1px solid @ControlStrokeColorDefault; border-radius: 5px;
    color: @TextFillColorPrimary; }
QToolButton[class~="dropDownToolbarButton"]::menu-indicator { image: none; width: 0px; height: 0px; }
QToolButton[class~="dropDownToolbarButton"]:hover {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary; }
QToolButton[class~="dropDownToolbarButton"]:focus {
    background-color: @ControlFillColorSecondary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary;
    border-width: 2px; padding: 1px 13px 1px 1px; }
QToolButton[class~="dropDownToolbarButton"]:pressed {
    background-color: @ControlFillColorTertiary; border-color: @ControlStrokeColorSecondary; color: @TextFillColorPrimary; }
QToolButton[class~="dropDownToolbarButton"]:disabled {
    background-color: @ControlFillColorDisabled; border-color: @ControlStrokeColorDisabled; color: @TextFillColorDisabled; }
QMenu[class~="dropDownToolbarButton"]::item {
    min-height: 22px; max-height: 22px; padding: 3px 0px 5px 8px; background: transparent; color: @TextFillColorPrimary; }
QMenu[class~="dropDownToolbarButton"]::item:selected { background-color: @SubtleFillColor; }
QMenu[class~="dropDownToolbarButton"]::item:disabled { color: @TextFillColorDisabled; }
)";
}

}  // namespace Ulzo::Resources
