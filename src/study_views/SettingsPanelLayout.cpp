#include "study_views/SettingsPanelLayout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "controls/EntryFrame.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::StudyViews {

QGridLayout* SettingsPanelLayout::Create(QWidget* panel, int captionWidth) {
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, captionWidth);
    grid->setColumnStretch(1, 1);
    return grid;
}

QLabel* SettingsPanelLayout::AddRow(QGridLayout& grid, int row, const QString& caption, QWidget* editor,
                                    bool withMargin) {
    auto* label = new QLabel(caption, grid.parentWidget());
    Controls::SetStyleClasses(label, QStringLiteral("regularLabel"));
    label->setContentsMargins(0, TopMargin, 0, 0);
    label->setFixedWidth(grid.columnMinimumWidth(0));
    grid.addWidget(label, row, 0);
    // Entry controls keep their own height, so the gap above them is the
    // row's, not a margin inside the control; the caption carries that
    // height, so a row hidden with its caption takes no room.
    if (withMargin) {
        label->setMinimumHeight(TopMargin + Controls::EntryControlHeight);
        grid.addWidget(editor, row, 1, Qt::AlignBottom);
    } else {
        grid.addWidget(editor, row, 1);
    }
    return label;
}

void SettingsPanelLayout::SideBySide(QWidget& row, QWidget* wide, QWidget* narrow) {
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(wide, 1);
    layout->addWidget(narrow);
}

}  // namespace Ulzo::StudyViews
