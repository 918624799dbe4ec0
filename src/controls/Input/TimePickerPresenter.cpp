#include "Vantel/Controls/Input/TimePickerPresenter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vantel::Controls::Input {

TimePickerPresenter::TimePickerPresenter(QWidget* parent) : QFrame(parent), timeEdit_(new QTimeEdit(this)) {
    timeEdit_->setObjectName(QStringLiteral("PART_TimeEdit"));
    setFocusProxy(timeEdit_);

    auto* accept = new QToolButton(this);
    accept->setObjectName(QStringLiteral("PART_AcceptButton"));
    accept->setText(QStringLiteral("\u2713"));
    accept->setToolTip(tr("Accept"));
    auto* dismiss = new QToolButton(this);
    dismiss->setObjectName(QStringLiteral("PART_DismissButton"));
    dismiss->setText(QStringLiteral("\u2715"));
    dismiss->setToolTip(tr("Dismiss"));
    connect(accept, &QToolButton::clicked, this, &TimePickerPresenter::Confirmed);
    connect(dismiss, &QToolButton::clicked, this, &TimePickerPresenter::Dismissed);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(dismiss);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(timeEdit_);
    layout->addLayout(buttons);

    SetClockIdentifier(QStringLiteral("24HourClock"));
}

QTime TimePickerPresenter::Time() const { return timeEdit_->time(); }

void TimePickerPresenter::SetTime(const QTime& time) { timeEdit_->setTime(time); }

void TimePickerPresenter::SetClockIdentifier(const QString& identifier) {
    clockIdentifier_ = identifier;
    timeEdit_->setDisplayFormat(identifier == QLatin1String("12HourClock") ? QStringLiteral("hh:mm:ss AP")
                                                                         : QStringLiteral("HH:mm:ss"));
}

void TimePickerPresenter::keyPressEvent(QKeyEvent* event) {
    // The time edit leaves Enter and Escape to its parent.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: emit Confirmed(); break;
        case Qt::Key_Escape: emit Dismissed(); break;
        default: QFrame::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace Vantel::Controls::Input
