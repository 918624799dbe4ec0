#include "study_views/TimeColumnRows.h"

#include <QCheckBox>
#include <QGridLayout>

#include "controls/WidgetMarkers.h"
#include "study_views/SettingsPanelLayout.h"

namespace Ulzo::StudyViews {

using Records::TimeColumns;

namespace {

struct ColumnBox {
    const char* Text;
    const char* Name;
    const char* ToolTip;
    bool TimeColumns::*Field;
};

constexpr ColumnBox Boxes[] = {
    {"ΔT (s)", "DeltaTColumnCheckBox", "A column of ΔT, terrestrial less universal time, in seconds, at each record.",
     &TimeColumns::DeltaT},
    {"Julian day", "JulianDayColumnCheckBox",
     "A column of each record's Julian day: terrestrial time for a study read in TT, universal time otherwise.",
     &TimeColumns::JulianDay},
    {"UTC (ISO 8601)", "UtcColumnCheckBox", "A column of each record's instant in UTC, as 2000-01-01T05:00:00Z.",
     &TimeColumns::Utc},
};

}  // namespace

TimeColumnRows::TimeColumnRows(QGridLayout& grid, int firstRow, QWidget& panel, const QString& namePrefix)
    : QObject(&panel) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(Boxes[i].Text), &panel);
        Controls::SetAutomationId(box, namePrefix + QLatin1String(Boxes[i].Name));
        box->setToolTip(QString::fromUtf8(Boxes[i].ToolTip));
        // The first box keeps the panel's spacing; the others sit close below it.
        box->setContentsMargins(0, i == 0 ? SettingsPanelLayout::TopMargin : 2, 0, 0);
        SettingsPanelLayout::AddRow(grid, firstRow + static_cast<int>(i),
                                    i == 0 ? QStringLiteral("Columns") : QString(), box, false);
        boxes_[i] = box;
    }
}

void TimeColumnRows::Bind(std::function<TimeColumns()> read, std::function<void(const TimeColumns&)> write,
                          QObject* scope) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        connect(boxes_[i], &QCheckBox::toggled, scope, [read, write, field = Boxes[i].Field](bool checked) {
            TimeColumns columns = read();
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
