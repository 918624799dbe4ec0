#include "ControlStyleSections.h"

namespace Ulzo::Resources {

// Grids draw their lines through the cells' right and bottom borders, not the
// view's own grid lines, and a selected row keeps the ordinary text colour on
// the accent at 60 %. A table paints a cell's fill twice (row, then item), so
// the selection colour is laid over the grid's ground beforehand. Heights are
// of the box inside padding and border: the fixed header strip is 27 in all.
// No outline is set, so the focused cell's rectangle reaches the proxy
// style, which rings it only when the keyboard brought the focus.
const char* GridStyleRules() {
    return R"(
QFrame[class~="roundedGridClip"] {
    border: 1px solid @ControlStrokeColorDefault; border-bottom: none;
    border-top-left-radius: 7px; border-top-right-radius: 7px; background: transparent; }
QTableView[class~="displayDataGrid"], QTableView[class~="editorDataGrid"], QTableView[class~="numericDataGrid"] {
    background-color: @ContentBackgroundColor; color: @TextFillColorPrimary; border: 1px solid @ControlStrokeColorDefault;
    font-size: 12px; gridline-color: @ControlStrokeColorDefault; qproperty-showGrid: false;
    selection-color: @TextFillColorPrimary; }
QFrame[class~="roundedGridClip"] QTableView[class~="displayDataGrid"] { border: none; }
QTableView[class~="displayDataGrid"]::item, QTableView[class~="editorDataGrid"]::item {
    border: none; border-right: 1px solid @ControlStrokeColorDefault; border-bottom: 1px solid @ControlStrokeColorDefault;
    padding: 0px; }
QTableView[class~="numericDataGrid"]::item:hover { background-color: @SubtleFillColor; }
QTableView[class~="displayDataGrid"]::item:selected, QTableView[class~="editorDataGrid"]::item:selected,
QTableView[class~="numericDataGrid"]::item:selected {
    background-color: @SystemAccentColorLight2%60^ContentBackgroundColor; color: @TextFillColorPrimary; font-weight: 400; }
QTableView[class~="displayDataGrid"] QHeaderView::section {
    background-color: @SystemChromeMediumColor; color: @TextFillColorPrimary; font-size: 12px; font-weight: 400;
    padding: 5px 10px 5px 10px; border: none; border-right: 1px solid @ControlStrokeColorDefault; }
QTableView[class~="editorDataGrid"] QHeaderView::section, QTableView[class~="numericDataGrid"] QHeaderView::section {
    background-color: @SystemChromeMediumColor; color: @TextFillColorPrimary; font-size: 12px; font-weight: 400;
    min-height: 17px; max-height: 17px; padding: 3px 10px 6px 10px; border: none;
    border-right: 1px solid @ControlStrokeColorDefault; border-bottom: 1px solid @ControlStrokeColorDefault; }
QTableView[class~="editorDataGrid"] QHeaderView { qproperty-defaultAlignment: "AlignLeft|AlignBottom"; }
QTableView[class~="displayDataGrid"] QHeaderView, QTableView[class~="editorDataGrid"] QHeaderView,
QTableView[class~="numericDataGrid"] QHeaderView { background-color: @SystemChromeMediumColor; }
QTableView[class~="editorDataGrid"]:disabled, QTableView[class~="numericDataGrid"]:disabled {
    background-color: @ControlFillColorDisabled; color: @TextFillColorDisabled; }
QTableView[class~="editorDataGrid"]:disabled { border-color: @ControlStrokeColorDisabled; }
QTableView[class~="editorDataGrid"] QLineEdit {
    background-color: @ControlFillColorDefault; color: @TextFillColorPrimary; padding: 0px 10px 0px 11px; margin: 0px; border: none; }
QTableView[class~="editorDataGrid"] QLineEdit:focus, QTableView[class~="editorDataGrid"] QLineEdit:hover {
    background-color: @SystemChromeAltLowColor; color: @TextFillColorPrimary; }
)";
}

}  // namespace Ulzo::Resources
