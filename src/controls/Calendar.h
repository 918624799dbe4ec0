#pragma once

#include <QCalendarWidget>
#include <QPoint>

class QAbstractButton;
class QAbstractItemView;

namespace Ulzo::Controls {

class CalendarHeader;
class CalendarYearView;

// The application's month calendar, in the theme's colours: a rounded frame,
// a header with the page's title and two paging buttons, and three pages.
// The month page ("PART_MonthView") shows the week-day titles over six weeks
// of day cells; the header's title goes up to the year page
// ("PART_YearView", the months of a year) and from there to the decade
// page (Ctrl+Up does the same from the keyboard); choosing a month or a
// year comes back down. Each cell shows its
// state (pointer over, pressed, selected, today, another month's day, a day
// that cannot be chosen) from the theme's colour keys and follows a theme
// change at once.
class Calendar : public QCalendarWidget {
    Q_OBJECT

public:
    enum class Page { Month, Year, Decade };

    explicit Calendar(QWidget* parent = nullptr);

    Page CurrentPage() const { return page_; }
    void ShowPage(Page page);

    QAbstractButton* HeaderButton() const;
    QAbstractButton* PreviousButton() const;
    QAbstractButton* NextButton() const;
    QAbstractItemView* MonthView() const { return monthView_; }
    // Where `date` stands on the month page in view, in the coordinates of
    // the month view's viewport; empty when the page does not show it.
    QRect DayCellRect(QDate date) const;
    // The year and decade pages.
    QWidget* YearView() const;

    // The header over a page wide enough for the week-day titles, and never
    // smaller than 210 by 200.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void paintEvent(QPaintEvent* event) override;
    // Comes back to the month page whenever the calendar is shown again.
    void hideEvent(QHideEvent* event) override;
    // Follows the pointer over the month page for the hover and pressed looks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyThemeColors();
    void ShowCoarserPage();
    void UpdateTitle();
    void TurnPage(int step);
    void OnYearViewChosen(int value);

    CalendarHeader* header_;
    CalendarYearView* yearView_;
    QAbstractItemView* monthView_ = nullptr;
    Page page_ = Page::Month;
    QPoint pointer_{-1, -1};
    bool pointerPressed_ = false;
};

}  // namespace Ulzo::Controls
