/*
 * Builds a themed calendar on QCalendarWidget: the base class's month table stays, while a header
 * and one view shared by the year and decade pages join its layout. page_ says which page shows,
 * and ShowPage changes it; the base class keeps the year and month in view, from which the coarser
 * pages are filled. Paging and choosing move that base page first and then refresh the view and
 * the title. The event filter records the pointer in pointer_ and pointerPressed_ and asks for a
 * repaint, and paintCell turns them into cell states.
 */
#include "controls/Calendar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>
#include <algorithm>

#include "CalendarCellLook.h"
#include "CalendarHeader.h"
#include "CalendarYearView.h"
#include "PagingButton.h"
#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {

constexpr int FontPixelSize = 12;
constexpr double CornerRadius = 3;
constexpr int FrameWidth = 1;
// Seven columns of at least 30 and seven rows (the week-day titles and six
// weeks) of at least 28.
constexpr QSize MinimumPageSize(210, 200);

}  // namespace

Calendar::Calendar(QWidget* parent)
    : QCalendarWidget(parent), header_(new CalendarHeader(this)), yearView_(new CalendarYearView(this)) {
    QFont pageFont = font();
    pageFont.setPixelSize(FontPixelSize);
    setFont(pageFont);
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(false);

    // The base class's month table: its cells are painted by paintCell.
    monthView_ = findChild<QAbstractItemView*>();
    if (monthView_) {
        monthView_->setObjectName(QStringLiteral("PART_MonthView"));
        monthView_->setMinimumSize(MinimumPageSize);
        // Without tracking, moves arrive only while a button is held, and the hover look would not
        // follow the pointer.
        monthView_->viewport()->setMouseTracking(true);
        // Mouse events reach the viewport and key presses the table itself, so both are watched.
        monthView_->viewport()->installEventFilter(this);
        monthView_->installEventFilter(this);
        // The table's header is hidden, yet its least section width (from
        // its font's widest glyph) still bounds the stretched columns: with
        // a wide one the seven overflowed the page, the last cut and its
        // title off its column's centre. The page's own least column rules.
        if (auto* table = qobject_cast<QTableView*>(monthView_))
            table->horizontalHeader()->setMinimumSectionSize(MinimumPageSize.width() / 7);
    }
    yearView_->installEventFilter(this);
    // The base class stacks its own navigation bar (hidden here) over its
    // month table in a box layout: the header goes on top, the coarser
    // pages at the bottom, in the table's place while they show.
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        // The frame line lies inside the calendar, around every page.
        box->setContentsMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
        box->insertWidget(0, header_);
        box->addWidget(yearView_);
    }
    yearView_->setMinimumSize(MinimumPageSize);
    yearView_->hide();

    connect(header_->HeaderButton(), &QAbstractButton::clicked, this, [this] { ShowCoarserPage(); });
    connect(header_->PreviousButton(), &QAbstractButton::clicked, this, [this] { TurnPage(-1); });
    connect(header_->NextButton(), &QAbstractButton::clicked, this, [this] { TurnPage(1); });
    connect(yearView_, &CalendarYearView::Chosen, this, [this](int value) { OnYearViewChosen(value); });
    // The base class can also turn the page by itself, for instance from the keyboard; this keeps
    // the title in step.
    connect(this, &QCalendarWidget::currentPageChanged, this, [this] { UpdateTitle(); });
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, [this] { ApplyThemeColors(); });
    ApplyThemeColors();
    UpdateTitle();
}

QAbstractButton* Calendar::HeaderButton() const { return header_->HeaderButton(); }
QAbstractButton* Calendar::PreviousButton() const { return header_->PreviousButton(); }
QAbstractButton* Calendar::NextButton() const { return header_->NextButton(); }
QWidget* Calendar::YearView() const { return yearView_; }

QSize Calendar::minimumSizeHint() const {
    int widestTitle = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        widestTitle =
            std::max(widestTitle, fontMetrics().horizontalAdvance(locale().dayName(day, QLocale::ShortFormat)));
    constexpr int TitleRoom = 10;
    // Each column needs the widest title plus its room. With a widest title of 28, 7 * 38 = 266
    // exceeds 210 and is taken; the two frame lines then make it 268.
    const int width = std::max(MinimumPageSize.width(), 7 * (widestTitle + TitleRoom));
    return {width + 2 * FrameWidth, CalendarHeader::Height + MinimumPageSize.height() + 2 * FrameWidth};
}

QSize Calendar::sizeHint() const { return minimumSizeHint(); }

QRect Calendar::DayCellRect(QDate date) const {
    if (!monthView_ || !monthView_->model()) return {};
    const QAbstractItemModel& model = *monthView_->model();
    // The page's cells hold day numbers only: the first 1 of the first two
    // weeks is the first of the month in view, and the rest follow from it.
    const QDate first(yearShown(), monthShown(), 1);
    const int columns = model.columnCount();
    int firstCell = -1;
    for (int cell = 0; cell < 2 * columns && firstCell < 0; ++cell)
        if (model.index(1 + cell / columns, cell % columns).data().toInt() == 1) firstCell = cell;
    if (firstCell < 0) return {};
    // The distance is negative for days before the 1st, which may still be in view. With the 1st
    // in cell 3, the 10th is cell 12: row 1 + 12 / 7 = 2, column 12 % 7 = 5. Row 0 holds the
    // week-day titles, hence the added 1.
    const qint64 cell = firstCell + first.daysTo(date);
    if (cell < 0 || cell >= static_cast<qint64>(model.rowCount() - 1) * columns) return {};
    return monthView_->visualRect(model.index(1 + static_cast<int>(cell) / columns, static_cast<int>(cell) % columns));
}

void Calendar::ApplyThemeColors() {
    // The week-day titles stand on the calendar's own field, weekends as
    // every other day.
    QTextCharFormat titles;
    titles.setForeground(CalendarTextColor());
    titles.setBackground(CalendarFieldColor());
    setHeaderTextFormat(titles);
    QTextCharFormat days;
    days.setForeground(CalendarTextColor());
    // Qt shows weekends in red by default; a format of their own overrides that.
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) setWeekdayTextFormat(day, days);
    if (monthView_) {
        QPalette palette = monthView_->palette();
        palette.setColor(QPalette::Base, CalendarFieldColor());
        palette.setColor(QPalette::AlternateBase, CalendarFieldColor());
        palette.setColor(QPalette::Text, CalendarTextColor());
        monthView_->setPalette(palette);
    }
    update();
    if (monthView_) monthView_->viewport()->update();
}

void Calendar::ShowPage(Page page) {
    // Asked before any page is hidden, since hiding the focused view moves the focus away and the
    // answer would be lost.
    const bool hadFocus = hasFocus() || isAncestorOf(QApplication::focusWidget());
    page_ = page;
    if (page == Page::Year) yearView_->ShowMonths(yearShown(), monthShown());
    if (page == Page::Decade) yearView_->ShowYears(yearShown());
    yearView_->SetDateRange(minimumDate(), maximumDate());
    yearView_->setVisible(page != Page::Month);
    if (monthView_) monthView_->setVisible(page == Page::Month);
    // Must follow ShowYears, because the decade title is read from the view's first cell.
    UpdateTitle();
    // A calendar without the focus must not pull it from another widget when its page changes.
    if (!hadFocus) return;
    if (page == Page::Month && monthView_)
        monthView_->setFocus(Qt::OtherFocusReason);
    else
        yearView_->setFocus(Qt::OtherFocusReason);
}

// The decade page is the coarsest, so there the call does nothing.
void Calendar::ShowCoarserPage() {
    if (page_ == Page::Month)
        ShowPage(Page::Year);
    else if (page_ == Page::Year)
        ShowPage(Page::Decade);
}

void Calendar::UpdateTitle() {
    QString title;
    switch (page_) {
        case Page::Month:
            title =
                QStringLiteral("%1 %2").arg(locale().standaloneMonthName(monthShown()), QString::number(yearShown()));
            break;
        case Page::Year:
            title = QString::number(yearShown());
            break;
        case Page::Decade: {
            // The title starts one year after the view's first cell: a first cell of 2019 gives
            // 2020 to 2029.
            const int first = yearView_->ValueAt(0, 0) + 1;
            title = QStringLiteral("%1 \u2013 %2").arg(first).arg(first + 9);
            break;
        }
    }
    header_->HeaderButton()->setText(title);
    header_->HeaderButton()->update();
}

void Calendar::TurnPage(int step) {
    switch (page_) {
        case Page::Month:
            if (step < 0)
                showPreviousMonth();
            else
                showNextMonth();
            // No title update is needed here: the base class announces the new month through
            // currentPageChanged, which is connected to UpdateTitle.
            return;
        case Page::Year:
            setCurrentPage(yearShown() + step, monthShown());
            yearView_->ShowMonths(yearShown(), monthShown());
            break;
        case Page::Decade:
            setCurrentPage(yearShown() + 10 * step, monthShown());
            yearView_->ShowYears(yearShown());
            break;
    }
    // The title was already set through currentPageChanged, but before ShowYears refilled the
    // view; without this second call the decade page would keep the old decade's title.
    UpdateTitle();
}

// The value is a month number on the year page and a year on the decade page, so page_ decides how
// it is read. setCurrentPage moves the page in view but not the selected date. ShowPage comes last
// because it reads the year and month just set.
void Calendar::OnYearViewChosen(int value) {
    if (page_ == Page::Year) {
        setCurrentPage(yearShown(), value);
        ShowPage(Page::Month);
    } else {
        setCurrentPage(value, monthShown());
        ShowPage(Page::Year);
    }
}

void Calendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    CalendarCellState state;
    state.OtherMonth = date.month() != monthShown() || date.year() != yearShown();
    state.Disabled = !isEnabled() || date < minimumDate() || date > maximumDate();
    state.Selected = date == selectedDate();
    // With the pointer away, pointer_ is (-1, -1), which lies outside the viewport, so no cell
    // matches.
    state.PointerOver = rect.contains(pointer_);
    state.Pressed = state.PointerOver && pointerPressed_;
    state.Today = date == QDate::currentDate();
    painter->setFont(font());
    // The whole viewport is passed along so that cells at its right and bottom edges are drawn
    // without a gap.
    const QRect page = monthView_ ? monthView_->viewport()->rect() : rect;
    PaintCalendarCell(*painter, rect, page, QString::number(date.day()), state);
}

void Calendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(CalendarFrameColor(), FrameWidth));
    painter.setBrush(CalendarFieldColor());
    // A pen is centred on its path, so moving in by half its width, 0.5 here, keeps the whole line
    // inside the widget.
    const double inset = FrameWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), CornerRadius, CornerRadius);
}

void Calendar::hideEvent(QHideEvent* event) {
    QCalendarWidget::hideEvent(event);
    if (page_ != Page::Month) ShowPage(Page::Month);
    // Cleared so that the next showing does not start with an old hover or pressed cell.
    pointer_ = QPoint(-1, -1);
    pointerPressed_ = false;
}

bool Calendar::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Up goes to the coarser page, as the title does for the pointer.
    if (event->type() == QEvent::KeyPress && (watched == monthView_ || watched == yearView_)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up && key->modifiers() == Qt::ControlModifier) {
            ShowCoarserPage();
            // Consumed, so the view does not also take the key as a move up.
            return true;
        }
    }
    if (!monthView_ || watched != monthView_->viewport()) return QCalendarWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseMove:
            pointer_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            monthView_->viewport()->update();
            break;
        case QEvent::Leave:
            pointer_ = QPoint(-1, -1);
            pointerPressed_ = false;
            monthView_->viewport()->update();
            break;
        case QEvent::MouseButtonPress:
        // The second press of a quick pair arrives as a double click, not as a press, and must
        // show the pressed look too.
        case QEvent::MouseButtonDblClick:
            pointer_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            pointerPressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            monthView_->viewport()->update();
            break;
        case QEvent::MouseButtonRelease:
            pointerPressed_ = false;
            monthView_->viewport()->update();
            break;
        default:
            break;
    }
    // The month page handles every event it is shown here as usual.
    return QCalendarWidget::eventFilter(watched, event);
}

}  // namespace Ulzo::Controls
