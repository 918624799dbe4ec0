/*
 * Keeps one optional date in step with the text typed in the box and the day picked in the
 * calendar. Both routes end in SetSelectedDate, which drops an invalid date, clears the error,
 * rewrites the text and signals only a real change. Text that cannot be parsed stops in
 * CommitText, which raises the error and leaves the stored date alone. Whether the drop-down is
 * open is not stored here but asked of the pop-up, whose own signals turn the chevron and announce
 * the change. The children's events arrive through eventFilter, because focus, keys and button
 * presses go to them and not to the picker.
 */
#include "controls/CalendarDatePicker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "ChevronTurn.h"
#include "EntryFrameTransition.h"
#include "EntryText.h"
#include "controls/Calendar.h"
#include "controls/EntryFrame.h"
#include "controls/Popup.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"
#include "library/Localization.h"

namespace Ulzo::Controls {

namespace {

constexpr int ButtonWidth = 32;

}  // namespace

CalendarDatePicker::CalendarDatePicker(QWidget* parent)
    : QWidget(parent),
      textBox_(new QLineEdit(this)),
      button_(new QToolButton(this)),
      popup_(new Popup(this)),
      calendar_(new Controls::Calendar(popup_)),
      chevronTurn_(new ChevronTurn(*this)),
      frameTransition_(new EntryFrameTransition(*this)) {
    SetStyleClasses(this, QStringLiteral("regularCalendarDatePicker"));
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The picker draws the field and frame; the box and button lie on it.
    textBox_->setObjectName(QStringLiteral("PART_TextBox"));
    textBox_->setFrame(false);
    textBox_->setPlaceholderText(tr("Select a date"));
    textBox_->setAttribute(Qt::WA_MacShowFocusRect, false);
    textBox_->installEventFilter(this);
    button_->setObjectName(QStringLiteral("PART_Button"));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setFixedWidth(ButtonWidth);
    button_->installEventFilter(this);
    // Focus given to the picker lands in the text box, which is why painting and committing look
    // at the box's focus.
    setFocusProxy(textBox_);

    auto* layout = new QHBoxLayout(this);
    // Children paint over their parent, so this margin keeps the outermost pixel free for the
    // frame drawn in paintEvent.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(textBox_, 1);
    layout->addWidget(button_);

    popup_->setObjectName(QStringLiteral("PART_Popup"));
    popup_->SetPlacementTarget(this);
    popup_->SetToggleWidget(button_);
    calendar_->setObjectName(QStringLiteral("PART_Calendar"));
    calendar_->setSelectionMode(QCalendarWidget::SingleSelection);
    popup_->SetContent(calendar_);

    connect(button_, &QAbstractButton::clicked, this, [this] { SetIsDropDownOpen(!IsDropDownOpen()); });
    // The date is stored before the pop-up closes, and focus returns to the box last; when the box
    // later loses focus, CommitText works on the text written here.
    connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
        SetSelectedDate(date);
        SetIsDropDownOpen(false);
        textBox_->setFocus(Qt::OtherFocusReason);
    });
    // Enter or a double click in the calendar takes the same path as a click; a second pass with
    // the same date emits no further SelectedDateChanged.
    connect(calendar_, &QCalendarWidget::activated, calendar_, &QCalendarWidget::clicked);
    connect(popup_, &Popup::Opened, this, [this] {
        chevronTurn_->TurnTo(true);
        emit IsDropDownOpenChanged(true);
    });
    connect(popup_, &Popup::Closed, this, [this] {
        chevronTurn_->TurnTo(false);
        emit IsDropDownOpenChanged(false);
    });
    // textEdited fires for the user's edits but not for setText, so the first correction clears
    // the error while ShowSelectedDate never triggers this.
    connect(textBox_, &QLineEdit::textEdited, this, [this] { SetHasError(false); });
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, [this] { ApplyThemeColors(); });
    // The connection above reports later changes only, so the first colours are set here.
    ApplyThemeColors();
}

void CalendarDatePicker::ApplyThemeColors() {
    // The hint in an empty box is as muted as disabled text, in every state.
    QPalette palette = textBox_->palette();
    // Without a group, setColor writes all colour groups, so the disabled colour must be set after
    // this line or it would be overwritten.
    palette.setColor(QPalette::Text, ThemeColorOr("TextFillColorPrimary", Qt::black));
    palette.setColor(QPalette::Disabled, QPalette::Text, ThemeColorOr("TextFillColorDisabled", Qt::gray));
    palette.setColor(QPalette::PlaceholderText, ThemeColorOr("TextFillColorDisabled", Qt::gray));
    textBox_->setPalette(palette);
    update();
}

// Fetched on each call and used for both parsing and showing, so the two cannot work from
// different cached patterns.
QString CalendarDatePicker::Pattern() const { return QString::fromStdString(Library::Localization::ShortDateFormat()); }

void CalendarDatePicker::SetSelectedDate(std::optional<QDate> date) {
    // From here on the value is either empty or a valid date, which FormatDate and the calendar
    // page rely on.
    if (date && !date->isValid()) date.reset();
    SetHasError(false);
    // An unchanged date still rewrites the text: picking the stored day again replaces a mistyped
    // entry, though no signal follows.
    if (date == selectedDate_) {
        ShowSelectedDate();
        return;
    }
    // Value and text are both updated before the signal, so a slot that reads them sees the new
    // date.
    selectedDate_ = date;
    ShowSelectedDate();
    emit SelectedDateChanged();
}

void CalendarDatePicker::ShowSelectedDate() {
    textBox_->setText(selectedDate_ ? FormatDate(*selectedDate_, Pattern()) : QString());
}

// Runs on Enter and again when focus leaves; the second run is harmless because an unchanged date
// emits nothing. Blank text counts as a deliberate "no date", not as an error.
void CalendarDatePicker::CommitText() {
    const QString text = textBox_->text().trimmed();
    if (text.isEmpty()) {
        SetSelectedDate(std::nullopt);
        return;
    }
    if (const auto date = ParseDateExact(text, Pattern())) {
        SetSelectedDate(date);
        return;
    }
    // The text stays for the user to mend; the value keeps the last date.
    SetHasError(true);
}

void CalendarDatePicker::SetHasError(bool hasError) {
    if (hasError == hasError_) return;
    hasError_ = hasError;
    update();
    emit HasErrorChanged(hasError);
}

bool CalendarDatePicker::IsDropDownOpen() const { return popup_->IsOpen(); }

void CalendarDatePicker::SetIsDropDownOpen(bool open) {
    if (open == IsDropDownOpen()) return;
    if (!open) {
        popup_->Close();
        return;
    }
    // With 15 March 2024 selected the calendar opens at March 2024; with no date it opens at the
    // current month.
    const QDate shown = selectedDate_.value_or(QDate::currentDate());
    if (selectedDate_) calendar_->setSelectedDate(*selectedDate_);
    calendar_->setCurrentPage(shown.year(), shown.month());
    popup_->Open();
    calendar_->setFocus(Qt::PopupFocusReason);
}

// The vertical size policy is Fixed, so the height given here is the height a layout uses.
QSize CalendarDatePicker::sizeHint() const { return {QWidget::sizeHint().width(), EntryControlHeight}; }
QSize CalendarDatePicker::minimumSizeHint() const { return {QWidget::minimumSizeHint().width(), EntryControlHeight}; }

void CalendarDatePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    EntryFrameLook look = EntryFrameLook::For(isEnabled(), underMouse(), textBox_->hasFocus());
    // The pressed look gives way to the focused one, so clicking the button while the box has
    // focus leaves the frame as it is.
    if (isEnabled() && pressed_ && !textBox_->hasFocus()) {
        look.Field = ThemeColorOr("ControlFillColorTertiary", Qt::lightGray);
        look.Stroke = ThemeColorOr("ControlStrokeColorSecondary", Qt::darkGray);
    }
    // Applied last, so the error colour wins over the stroke of every other state while the field
    // keeps its own.
    if (hasError_) look.Stroke = ThemeColorOr("SystemFillColorCritical", Qt::red);
    PaintEntryFrame(painter, rect(), frameTransition_->Follow(look));
    PaintDropDownChevron(painter, button_->geometry(), PickerChevronColor(isEnabled()), chevronTurn_->Degrees());
}

void CalendarDatePicker::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    update();
    QWidget::mousePressEvent(event);
}

void CalendarDatePicker::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    update();
    QWidget::mouseReleaseEvent(event);
}

bool CalendarDatePicker::eventFilter(QObject* watched, QEvent* event) {
    // The button consumes its mouse events, so the press is noted here as well; returning false
    // lets the button still produce its click.
    if (watched == button_) {
        if (event->type() == QEvent::MouseButtonPress) pressed_ = true;
        if (event->type() == QEvent::MouseButtonRelease) pressed_ = false;
        return false;
    }
    if (watched != textBox_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            update();
            break;
        case QEvent::FocusOut:
            CommitText();
            update();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // The key is not swallowed: the function falls through to return false, and the
                // line edit handles Enter too.
                CommitText();
            } else if (key->key() == Qt::Key_Down && key->modifiers().testFlag(Qt::AltModifier)) {
                SetIsDropDownOpen(true);
                // Returning true keeps Alt+Down from reaching the line edit.
                return true;
            }
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace Ulzo::Controls
