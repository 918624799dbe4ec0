#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace Ulzo::StudyViews {

// The form both settings panels share: captions of the "regularLabel" class in
// a 90-pixel column, editors in the remaining width, every element 10 pixels
// below the one above. Spacing lives in the elements' own margins, so a hidden
// row takes no room at all.
struct SettingsPanelLayout {
    static constexpr int CaptionWidth = 90;
    static constexpr int TopMargin = 10;

    // `captionWidth` for a panel whose own captions are wider.
    static QGridLayout* Create(QWidget* panel, int captionWidth = CaptionWidth);
    // Adds a caption as wide as the grid's caption column and an editor; the
    // editor gets the top margin unless it carries its own. Returns the caption.
    static QLabel* AddRow(QGridLayout& grid, int row, const QString& caption, QWidget* editor, bool withMargin = true);
    // Puts two editors of one row side by side, 6 pixels apart, the first
    // taking the width the second leaves: for a caption whose column has no
    // room for a row each.
    static void SideBySide(QWidget& row, QWidget* wide, QWidget* narrow);
};

}  // namespace Ulzo::StudyViews
