#include "ControlStyleSections.h"

namespace Ulzo::Resources {

// A list sits in a frame with rounded corners; since a style sheet cannot
// clip children, the header strip rounds its top corners and a framed list
// its bottom ones. Rows are 26 high, the hovered one on the subtle fill (faded
// in beneath the rows, ListRowHoverFade) and the selected one on the accent at
// 60 % (faded likewise, ListRowSelectionFade); a regular list dims the others.
// The row the keyboard reached shows the hover fill, or a ring when selected
// (the proxy style's focus rectangle, which no outline here may hide).
// A panel card's outline is stroked over it, faded between its states'
// colours (PanelOutlineFade).
const char* ListBoxStyleRules() {
    return R"(
QFrame[class~="roundedListClip"] {
    border: 1px solid @ControlStrokeColorDefault; border-radius: 7px; background-color: @ContentBackgroundColor; }
QFrame[class~="headerBorder"] {
    background-color: @SystemChromeMediumColor; border: none; border-bottom: 1px solid @ControlStrokeColorDefault;
    border-top-left-radius: 6px; border-top-right-radius: 6px; }
QLabel[class~="listBoxHeader"], QFrame[class~="listBoxHeader"] QLabel {
    min-height: 26px; max-height: 26px; color: @TextFillColorPrimary; font-size: 12px; font-weight: 400;
    padding: 0px; qproperty-alignment: AlignCenter; background: transparent; }
QListView[class~="listBox"] {
    background-color: @ContentBackgroundColor; color: @TextFillColorPrimary; font-size: 12px; padding: 0px;
    border: none; }
QFrame[class~="roundedListClip"] QListView[class~="listBox"] { border-bottom-left-radius: 6px; border-bottom-right-radius: 6px; }
QListView[class~="listBox"]:disabled { background-color: @ControlFillColorDisabled; color: @TextFillColorDisabled; }
QListView[class~="listBox"]::item {
    min-height: 26px; max-height: 26px; padding: 0px; border: none; font-weight: 400; background-color: transparent; }
QListView[class~="listBox"]::item:hover { color: @TextFillColorPrimary; }
QListView[class~="listBox"]::item:selected {
    background-color: transparent; color: @TextFillColorPrimary; font-weight: 500; }
QListView[class~="regularListBox"]::item { color: @TextFillColorPrimary%90; padding-left: 8px; }
QListView[class~="regularListBox"]::item:selected { color: @TextFillColorPrimary; }
QListView[class~="panelListBox"] { background: transparent; color: @TextFillColorPrimary; border: none; padding: 0px; }
QFrame[class~="applicationPanel"] {
    background-color: @ContentBackgroundColor; border: 2px solid transparent; border-radius: 7px;
    padding: 7px 10px 7px 10px; }
QLabel[class~="panelTitle"] { color: @TextFillColorPrimary; font-size: 16px; font-weight: 500; }
QLabel[class~="panelDescription"] { color: @TextFillColorSecondary; font-size: 12px; margin-top: 1px; }
QLabel[class~="bodyGroupName"] { color: @TextFillColorPrimary%90; font-weight: 600; }
)";
}

}  // namespace Ulzo::Resources
