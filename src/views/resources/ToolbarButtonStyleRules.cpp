#include "ControlStyleSections.h"

namespace Ulzo::Resources {

// Square toolbar buttons; their icons keep the glyph colour in every state but
// disabled (the glyph icon engine), and a click leaves keyboard focus where
// it was, so the focus look marks keyboard focus only.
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
)";
}

}  // namespace Ulzo::Resources
