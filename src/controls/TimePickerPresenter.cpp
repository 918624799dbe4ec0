/*
 * Edits a time through three or four columns whose selected indices are the only record of it:
 * Time reads them and SetTime writes them. Changing the clock identifier replaces the columns and
 * carries the time across. One column is active at a time; pointer input in a column or the Left
 * and Right keys move that mark, and Up and Down step the marked column. Accepting and dismissing
 * only emit signals: neither hides the widget nor restores an earlier time.
 */
#include "controls/TimePickerPresenter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "PagingButton.h"
#include "TimePickerColumn.h"
#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {

constexpr double CornerRadius = 3;
constexpr int FrameWidth = 1;
constexpr int SpacerWidth = 1;

// Pads to two digits. Counting from 0 makes a value's index equal the value itself, which Time and
// SetTime rely on: index 7 holds "07".
QStringList Numbers(int first, int count) {
    QStringList values;
    for (int value = first; value < first + count; ++value)
        values << QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    return values;
}

// The hours of a 12-hour clock, indexed by the hour of day modulo 12.
QStringList TwelveHours() {
    // "12" comes first because hours 0 and 12 both leave 0 modulo 12; hour 15 leaves 3 and finds
    // "3".
    QStringList values{QStringLiteral("12")};
    for (int hour = 1; hour < 12; ++hour) values << QString::number(hour);
    return values;
}

}  // namespace

TimePickerPresenter::TimePickerPresenter(QWidget* parent) : QFrame(parent), columnRow_(new QWidget(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(Width);
    auto* accept = new PagingButton(PagingButton::Glyph::Accept, this);
    accept->setObjectName(QStringLiteral("PART_AcceptButton"));
    accept->setToolTip(tr("Accept"));
    auto* dismiss = new PagingButton(PagingButton::Glyph::Dismiss, this);
    dismiss->setObjectName(QStringLiteral("PART_DismissButton"));
    dismiss->setToolTip(tr("Dismiss"));
    connect(accept, &QAbstractButton::clicked, this, &TimePickerPresenter::Confirmed);
    connect(dismiss, &QAbstractButton::clicked, this, &TimePickerPresenter::Dismissed);

    auto* columns = new QHBoxLayout(columnRow_);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(SpacerWidth);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setSpacing(2);
    buttons->addWidget(accept);
    buttons->addWidget(dismiss);
    // The layout's margins of 2 above and below take up the other 4, so the button row comes to
    // ButtonRowHeight.
    accept->setFixedHeight(ButtonRowHeight - 4);
    dismiss->setFixedHeight(ButtonRowHeight - 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
    // The separator above the buttons takes one row of pixels.
    layout->setSpacing(1);
    layout->addWidget(columnRow_);
    layout->addLayout(buttons);

    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, qOverload<>(&QWidget::update));
    // Comes last, as it builds the columns and needs the layout already set on columnRow_.
    SetClockIdentifier(QStringLiteral("24HourClock"));
}

TimePickerPresenter::~TimePickerPresenter() = default;

// Any identifier other than this one gives the 24-hour clock.
bool TimePickerPresenter::IsTwelveHour() const { return clockIdentifier_ == QLatin1String("12HourClock"); }

QTime TimePickerPresenter::Time() const {
    // Before the first columns exist the time is null, which SetClockIdentifier turns into
    // midnight.
    if (columns_.size() < 3) return {};
    int hour = columns_[0]->SelectedIndex();
    // Index 3 with PM gives 15, and index 0, shown as "12", gives 12 with PM and 0 with AM.
    if (IsTwelveHour() && columns_.size() > 3 && columns_[3]->SelectedIndex() == 1) hour += 12;
    return QTime(hour, columns_[1]->SelectedIndex(), columns_[2]->SelectedIndex());
}

void TimePickerPresenter::SetTime(const QTime& time) {
    // An invalid time leaves the columns as they stand.
    if (!time.isValid() || columns_.size() < 3) return;
    columns_[0]->SetSelectedIndex(IsTwelveHour() ? time.hour() % 12 : time.hour());
    columns_[1]->SetSelectedIndex(time.minute());
    columns_[2]->SetSelectedIndex(time.second());
    if (IsTwelveHour() && columns_.size() > 3) columns_[3]->SetSelectedIndex(time.hour() >= 12 ? 1 : 0);
}

void TimePickerPresenter::SetClockIdentifier(const QString& identifier) {
    if (identifier == clockIdentifier_ && !columns_.empty()) return;
    // Must be read before the identifier changes, since Time interprets the old columns by it: 3
    // PM would otherwise come back as 03:00.
    const QTime time = Time();
    clockIdentifier_ = identifier;
    BuildColumns();
    SetTime(time.isValid() ? time : QTime(0, 0));
}

void TimePickerPresenter::BuildColumns() {
    // Deleting a column also takes it out of the row's layout and ends its connections.
    for (TimePickerColumn* column : columns_) delete column;
    columns_.clear();
    std::vector<QStringList> lists{IsTwelveHour() ? TwelveHours() : Numbers(0, 24), Numbers(0, 60), Numbers(0, 60)};
    // The order is fixed: Time and SetTime address the columns by position, with the period at 3,
    // and Names runs parallel to it.
    if (IsTwelveHour()) lists.push_back({locale().amText(), locale().pmText()});
    static const char* const Names[] = {"PART_HourColumn", "PART_MinuteColumn", "PART_SecondColumn",
                                        "PART_PeriodColumn"};
    for (std::size_t index = 0; index < lists.size(); ++index) {
        auto* column = new TimePickerColumn(lists[index], columnRow_);
        column->setObjectName(QString::fromLatin1(Names[index]));
        connect(column, &TimePickerColumn::Activated, this, [this, index] { Activate(index); });
        columnRow_->layout()->addWidget(column);
        columns_.push_back(column);
    }
    // The old index may no longer exist, as when the period column was active and the clock
    // changes to 24 hours.
    activeColumn_ = 0;
    columns_.front()->SetActive(true);
}

void TimePickerPresenter::Activate(std::size_t column) {
    if (column >= columns_.size()) return;
    columns_[activeColumn_]->SetActive(false);
    activeColumn_ = column;
    columns_[activeColumn_]->SetActive(true);
    // The arrow keys are handled here and not in the columns, so a click in a column has to bring
    // the focus to the presenter.
    setFocus(Qt::OtherFocusReason);
}

// The row's geometry is already in the presenter's coordinates; with its top at 1, the band starts
// at 1 + 3 * 23 = 70.
QRect TimePickerPresenter::BandRect() const {
    const QRect row = columnRow_->geometry();
    return {row.left(), row.top() + TimePickerColumn::BandRow * TimePickerColumn::RowHeight, row.width(),
            TimePickerColumn::RowHeight};
}

void TimePickerPresenter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor stroke = ThemeColorOr("ControlStrokeColorDefault", Qt::gray);
    painter.setPen(QPen(stroke, FrameWidth));
    painter.setBrush(ThemeColorOr("ControlFillColorDefault", Qt::white));
    // A pen straddles its path, so half its width is taken off each side to keep the outline
    // inside the widget.
    const double inset = FrameWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), CornerRadius, CornerRadius);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Child widgets paint after their parent, so the columns' values land on top of the band.
    painter.fillRect(BandRect(), TimePickerBandColor());
    // The spacers between the columns and the line above the buttons.
    const QRect row = columnRow_->geometry();
    for (std::size_t index = 1; index < columns_.size(); ++index) {
        // A column's geometry is relative to columnRow_, so the row's own left edge is added; the
        // spacer is the pixel just before the column.
        const int x = row.left() + columns_[index]->geometry().left() - SpacerWidth;
        painter.fillRect(QRect(x, row.top(), SpacerWidth, row.height()), stroke);
    }
    // QRect::bottom() is the last row inside the rectangle, so one more reaches the gap the layout
    // leaves.
    painter.fillRect(QRect(row.left(), row.bottom() + 1, row.width(), 1), stroke);
}

void TimePickerPresenter::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit Confirmed();
            break;
        case Qt::Key_Escape:
            emit Dismissed();
            break;
        case Qt::Key_Up:
            columns_[activeColumn_]->Step(-1);
            break;
        case Qt::Key_Down:
            columns_[activeColumn_]->Step(1);
            break;
        case Qt::Key_Left:
            // Left and Right stop at the outer columns and don't wrap.
            if (activeColumn_ > 0) Activate(activeColumn_ - 1);
            break;
        case Qt::Key_Right:
            if (activeColumn_ + 1 < columns_.size()) Activate(activeColumn_ + 1);
            break;
        default:
            QFrame::keyPressEvent(event);
            // Returns before the accept below, so the base class decides whether an unhandled key
            // travels on to the parent.
            return;
    }
    event->accept();
}

}  // namespace Ulzo::Controls
