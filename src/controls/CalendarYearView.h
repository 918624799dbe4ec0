#pragma once

#include <QDate>
#include <QWidget>

namespace Ulzo::Controls {

// The coarser pages of the calendar, 4 by 3 cells on the calendar's ground:
// the months of a year, or the years of a decade with the year before and
// the year after it. The cell of the month or year in view is the selected
// one; the arrow keys move it, Enter or a click chooses it.
class CalendarYearView final : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Months, Years };

    static constexpr int Columns = 4;
    static constexpr int Rows = 3;

    explicit CalendarYearView(QWidget* parent = nullptr);

    Mode CurrentMode() const { return mode_; }
    // Shows the months of `year` with `month` selected.
    void ShowMonths(int year, int month);
    // Shows the decade that holds `year`, with `year` selected.
    void ShowYears(int year);
    // Cells wholly outside these dates cannot be chosen.
    void SetDateRange(QDate minimum, QDate maximum);

    // The month (1 to 12) or year of a cell, by row and column.
    int ValueAt(int row, int column) const;
    int SelectedValue() const { return selected_; }
    QRect CellRect(int row, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A month (1 to 12) or a year was chosen.
    void Chosen(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int CellAt(const QPoint& position) const;
    int IndexOf(int value) const;
    bool IsChoosable(int value) const;
    QString TextOf(int value) const;
    void MoveSelection(int step);

    Mode mode_ = Mode::Months;
    int year_ = 2000;
    int firstYear_ = 1999;
    int selected_ = 1;
    int hovered_ = -1;
    int pressed_ = -1;
    QDate minimum_;
    QDate maximum_;
};

}  // namespace Ulzo::Controls
