#include "DateTimeColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <cmath>

#include "resources/ApplicationResourceValues.h"
#include "study_kind_views/DateTimeCellDelegate.h"
#include "study_views/RecordsDataGrid.h"

namespace Ulzo::StudyKindViews {

namespace {

using Ulzo::StudyViewModels::RecordColumnDefinition;
using Ulzo::StudyViews::RecordsDataGrid;

// The user cannot drag the column away: a press on its header turns column
// moving off until the button is released, and a column dropped in front of
// it is put behind it again. The pin belongs to the header, whose viewport
// still sends it events while the header is being destroyed; only the mouse
// events, which never come then, may touch the header.
class FirstColumnPin final : public QObject {
public:
    FirstColumnPin(QHeaderView& header, int column) : QObject(&header), header_(header), column_(column) {
        header.viewport()->installEventFilter(this);
        connect(&header, &QHeaderView::sectionMoved, this, [this] { KeepFirst(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (header_.logicalIndexAt(mouse->position().toPoint()) == column_) {
                header_.setSectionsMovable(false);
                pinned_ = true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease && pinned_) {
            pinned_ = false;
            header_.setSectionsMovable(true);
        }
        return false;
    }

private:
    void KeepFirst() {
        const int at = header_.visualIndex(column_);
        if (at > 0) header_.moveSection(at, 0);
    }

    QHeaderView& header_;
    int column_;
    bool pinned_ = false;
};

int WidthResource(const char* key) {
    return static_cast<int>(std::lround(Ulzo::Resources::ApplicationResourceValues::Number(key)));
}

}  // namespace

void DateTimeColumn::AddTo(RecordsDataGrid& grid, const std::string& pattern) {
    RecordColumnDefinition column = RecordColumnDefinition::DateTime();
    column.MinWidth = WidthResource(MinWidthKey);
    column.MaxWidth = WidthResource(MaxWidthKey);
    auto& records = grid.Records();
    records.AppendColumn(std::move(column));
    const int index = records.columnCount() - 1;
    grid.setItemDelegateForColumn(index, new DateTimeCellDelegate(pattern, &grid));
    new FirstColumnPin(*grid.horizontalHeader(), index);
}

}  // namespace Ulzo::StudyKindViews
