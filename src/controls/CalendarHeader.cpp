/*
 * Lays three paging buttons in one row of fixed height and connects none of their signals, leaving
 * that to whoever reaches them through the accessors.
 */
#include "CalendarHeader.h"

#include <QHBoxLayout>

#include "PagingButton.h"

namespace Ulzo::Controls {

CalendarHeader::CalendarHeader(QWidget* parent)
    : QWidget(parent),
      header_(new PagingButton(PagingButton::Glyph::None, this)),
      previous_(new PagingButton(PagingButton::Glyph::Up, this)),
      next_(new PagingButton(PagingButton::Glyph::Down, this)) {
    header_->setObjectName(QStringLiteral("PART_HeaderButton"));
    previous_->setObjectName(QStringLiteral("PART_PreviousButton"));
    previous_->setToolTip(tr("Previous"));
    next_->setObjectName(QStringLiteral("PART_NextButton"));
    next_->setToolTip(tr("Next"));
    setFixedHeight(Height);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretches share the width 5:1:1, so at 280 wide the title gets about 200 and each arrow
    // 40.
    layout->addWidget(header_, 5);
    layout->addWidget(previous_, 1);
    layout->addWidget(next_, 1);
}

}  // namespace Ulzo::Controls
