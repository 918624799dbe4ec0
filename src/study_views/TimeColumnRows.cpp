/*
 * Builds three check boxes from one table and ties each to its flag in a study's TimeColumns. The
 * constructor lays the boxes out, Bind carries a user's tick to the study, and Read carries the
 * study's state to the boxes. The boxes and the table are walked by the same index, so both must
 * keep the same order and length. No copy of the set is held here; it is fetched through the
 * callback at each toggle.
 */
#include "study_views/TimeColumnRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

#include "controls/WidgetMarkers.h"
#include "study_views/SettingsPanelLayout.h"

namespace Ulzo::StudyViews {

using Records::TimeColumns;

namespace {

// Field is a pointer to member, so one loop can serve all three flags: with Field at
// &TimeColumns::Utc, columns.*Field is columns.Utc.
struct ColumnBox {
    const char* Text;
    const char* Name;
    const char* ToolTip;
    bool TimeColumns::*Field;
};

// Short texts keep the three boxes on one row; the tooltips give the full names.
constexpr ColumnBox Boxes[] = {
    {"ΔT", "DeltaTColumnCheckBox",
     "ΔT (s): a column of ΔT, terrestrial less universal time, in seconds, at each record.", &TimeColumns::DeltaT},
    {"JD", "JulianDayColumnCheckBox",
     "Julian day: a column of each record's Julian day: terrestrial time for a study read in TT, universal time "
     "otherwise.",
     &TimeColumns::JulianDay},
    {"UTC", "UtcColumnCheckBox", "UTC (ISO 8601): a column of each record's instant in UTC, as 2000-01-01T05:00:00Z.",
     &TimeColumns::Utc},
};

}  // namespace

TimeColumnRows::TimeColumnRows(QGridLayout& grid, int firstRow, QWidget& panel, const QString& namePrefix,
                               Arrangement arrangement)
    : QObject(&panel) {
    // Both stay null for one box per row, and the loop below tells the arrangements apart by that.
    QWidget* row = nullptr;
    QHBoxLayout* inRow = nullptr;
    if (arrangement == Arrangement::OneRow) {
        row = new QWidget(&panel);
        inRow = new QHBoxLayout(row);
        inRow->setContentsMargins(0, SettingsPanelLayout::TopMargin, 0, 0);
        inRow->setSpacing(12);
        SettingsPanelLayout::AddRow(grid, firstRow, QStringLiteral("Columns"), row, false);
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(Boxes[i].Text), row ? row : &panel);
        Controls::SetAutomationId(box, namePrefix + QLatin1String(Boxes[i].Name));
        box->setToolTip(QString::fromUtf8(Boxes[i].ToolTip));
        boxes_[i] = box;
        if (inRow) {
            inRow->addWidget(box);
            continue;
        }
        // The first box keeps the panel's spacing; the others sit close below it.
        box->setContentsMargins(0, i == 0 ? SettingsPanelLayout::TopMargin : 2, 0, 0);
        // With firstRow 4 the boxes take grid rows 4, 5 and 6, while the single-row arrangement
        // takes row 4 alone. Only the first carries the caption.
        SettingsPanelLayout::AddRow(grid, firstRow + static_cast<int>(i),
                                    i == 0 ? QStringLiteral("Columns") : QString(), box, false);
    }
    if (inRow) inRow->addStretch(1);
}

void TimeColumnRows::Bind(std::function<TimeColumns()> read, std::function<void(const TimeColumns&)> write,
                          QObject* scope) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        connect(boxes_[i], &QCheckBox::toggled, scope, [read, write, field = Boxes[i].Field](bool checked) {
            // The set is read afresh at each toggle, so changing one flag keeps the other two as
            // the study has them now.
            TimeColumns columns = read();
            // Setting a box from Read also emits toggled. When the study already holds that value,
            // this return keeps the display update from being written back as an edit.
            if (columns.*field == checked) return;
            columns.*field = checked;
            write(columns);
        });
    }
}

void TimeColumnRows::Read(const TimeColumns& columns, bool locked) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setEnabled(!locked);
        if (boxes_[i]->isChecked() != columns.*Boxes[i].Field) boxes_[i]->setChecked(columns.*Boxes[i].Field);
    }
}

}  // namespace Ulzo::StudyViews
