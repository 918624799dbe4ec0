#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

// Ends the process once a window has painted for the first time: installed on
// the application, it sees every widget's paint. The end is queued, so the
// paint of the whole window (a window paints its children in the same pass)
// completes first. The process ends there, without tearing down what it
// built: the figure is start-up to the painted window, and an application's
// teardown (joining the work that started after the paint, saving the
// window's layout) is no part of it. `beforeEnd` runs first.
class FirstPaintQuits final : public QObject {
public:
    explicit FirstPaintQuits(std::function<void()> beforeEnd = {}) : beforeEnd_(std::move(beforeEnd)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!quitting_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            quitting_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this] {
                    if (beforeEnd_) beforeEnd_();
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> beforeEnd_;
    bool quitting_ = false;
};
