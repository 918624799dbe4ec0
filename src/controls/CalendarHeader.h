#pragma once

#include <QWidget>

namespace Ulzo::Controls {

class PagingButton;

// The header row of the calendar, 32 high: the title on the left
// ("PART_HeaderButton", which goes to the next coarser page) and the buttons
// that page back ("PART_PreviousButton") and forward ("PART_NextButton").
class CalendarHeader final : public QWidget {
    Q_OBJECT

public:
    static constexpr int Height = 32;

    explicit CalendarHeader(QWidget* parent = nullptr);

    PagingButton* HeaderButton() const { return header_; }
    PagingButton* PreviousButton() const { return previous_; }
    PagingButton* NextButton() const { return next_; }

private:
    PagingButton* header_;
    PagingButton* previous_;
    PagingButton* next_;
};

}  // namespace Ulzo::Controls
