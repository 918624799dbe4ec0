/*
 * Adds the date-time column to a records grid, with its width limits, its cell delegate and a pin
 * that holds it in first place. The pin works from two sides: an event filter blocks dragging the
 * column itself, and the header's sectionMoved signal undoes moves that displace it.
 */
#include "DateTimeColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <cmath>

#include "studies/views/RecordsDataGrid.h"
#include "views/resources/ApplicationResourceValues.h"
#include "views/studyviews/DateTimeCellDelegate.h"

namespace Ulzo::Views {

namespace {

using Vantel::Controls::SwissEph::RecordColumnDefinition;
using Vantel::Controls::SwissEph::RecordsDataGrid;

// The user cannot drag the column away: a press on its header turns column
// moving off until the button is released, and a column dropped in front of
// it is put behind it again.
class FirstColumnPin final : public QObject {
public:
    FirstColumnPin(RecordsDataGrid& grid, int column) : QObject(&grid), grid_(grid), column_(column) {
        QHeaderView* header = grid.horizontalHeader();
        // Mouse events of a header arrive at its viewport, so the filter goes there.
        header->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionMoved, this, [this] { KeepFirst(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        QHeaderView* header = grid_.horizontalHeader();
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Logical indexes don't change when sections move, so column_ stays valid whatever the
            // visual order.
            if (header->logicalIndexAt(mouse->position().toPoint()) == column_) {
                header->setSectionsMovable(false);
                pinned_ = true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease && pinned_) {
            pinned_ = false;
            header->setSectionsMovable(true);
        }
        // The press still reaches the header, which can go on to handle clicks and resizing.
        return false;
    }

private:
    void KeepFirst() {
        QHeaderView* header = grid_.horizontalHeader();
        const int at = header->visualIndex(column_);
        // A column dropped in front leaves this one at 1, and it moves back to 0. That move emits
        // sectionMoved again; the nested call finds 0 and stops.
        if (at > 0) header->moveSection(at, 0);
    }

    RecordsDataGrid& grid_;
    int column_;
    bool pinned_ = false;
};

int WidthResource(const char* key) {
    // Rounds before the cast, which would cut 99.6 down to 99 instead of giving 100.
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
    // The grid doesn't take ownership of a delegate set for a column, so it is made the parent
    // here.
    grid.setItemDelegateForColumn(index, new DateTimeCellDelegate(pattern, &grid));
    new FirstColumnPin(grid, index);
}

}  // namespace Ulzo::Views
