#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

// Ends the event loop once a window has painted for the first time: installed
// on the application, it sees every widget's paint. The quit is queued, so the
// paint of the whole window (a window paints its children in the same pass)
// completes first.
class FirstPaintQuits final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!quitting_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            quitting_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool quitting_ = false;
};
