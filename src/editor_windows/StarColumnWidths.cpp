/*
 * Shares the width of a grid's viewport among its columns by their stars, once at the start and
 * again on each resize of the viewport. An event filter object, owned by the grid as its child,
 * does the work.
 */
#include "editor_windows/StarColumnWidths.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace Ulzo::EditorWindows {

namespace {

class StarColumnSizer final : public QObject {
public:
    StarColumnSizer(QTableView* grid, std::vector<StarColumn> columns)
        : QObject(grid), grid_(grid), viewport_(grid->viewport()), columns_(std::move(columns)) {
        viewport_->installEventFilter(this);
        Resize();
    }

protected:
    // The viewport still sends events while the grid is being destroyed, when
    // the grid may no longer be asked anything: only its address is compared.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport_ && event->type() == QEvent::Resize) Resize();
        // False lets the viewport handle the resize itself as well.
        return false;
    }

private:
    void Resize() {
        double stars = 0;
        for (const StarColumn& column : columns_) stars += column.Stars;
        // Without stars there is nothing to divide by, and the widths stay as they are.
        if (stars <= 0) return;
        const double unit = viewport_->width() / stars;
        for (std::size_t index = 0; index < columns_.size(); ++index) {
            // With a width of 400 and stars 2 and 1, the unit is 133.3 and the columns get 266 and
            // 133. If the second has a minimum of 150 it gets 150, the first keeps 266, and the
            // total of 416 is wider than the viewport.
            const int width = std::max(columns_[index].MinimumWidth, static_cast<int>(unit * columns_[index].Stars));
            grid_->horizontalHeader()->resizeSection(static_cast<int>(index), width);
        }
    }

    QTableView* grid_;
    QWidget* viewport_;
    std::vector<StarColumn> columns_;
};

}  // namespace

void ApplyStarColumnWidths(QTableView* grid, std::vector<StarColumn> columns) {
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    new StarColumnSizer(grid, std::move(columns));
}

}  // namespace Ulzo::EditorWindows
