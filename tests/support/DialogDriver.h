#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <algorithm>
#include <vector>

// Answers windows that a test opens modally: each queued responder handles the
// next window of its type that becomes visible, while the test turns the event
// loop (waiting on the dialog's answer, or in Wait). A window nobody answers within the time-out fails the test and
// is closed, so a test never hangs.
class DialogDriver {
public:
    DialogDriver() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    }
    ~DialogDriver() { timer_.stop(); }

    template <class Window>
    DialogDriver& Then(std::function<void(Window*)> respond) {
        responders_.push_back([respond = std::move(respond)](QWidget* widget) {
            auto* window = qobject_cast<Window*>(widget);
            if (!window) return false;
            respond(window);
            return true;
        });
        if (!timer_.isActive()) {
            clock_.start();
            timer_.start();
        }
        return *this;
    }

    bool Finished() const { return responders_.empty(); }
    int Answered() const { return answered_; }

    // Runs the event loop until every responder has run.
    void Wait(int timeoutMilliseconds = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!Finished() && clock.elapsed() < timeoutMilliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

private:
    void Poll() {
        if (responders_.empty()) {
            timer_.stop();
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || Handled(widget)) continue;
            handled_.emplace_back(widget);
            if (responders_.front()(widget)) {
                responders_.pop_front();
                ++answered_;
                return;
            }
            handled_.pop_back();
        }
        if (clock_.elapsed() > 5000) {
            ADD_FAILURE() << "A window the test expected did not appear";
            responders_.clear();
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && !Handled(widget)) widget->close();
        }
    }

    bool Handled(const QWidget* widget) const {
        return std::any_of(handled_.begin(), handled_.end(), [widget](const QPointer<QWidget>& seen) { return seen == widget; });
    }

    QTimer timer_;
    QElapsedTimer clock_;
    std::deque<std::function<bool(QWidget*)>> responders_;
    // Guarded: a new window may reuse the address of a destroyed one.
    std::vector<QPointer<QWidget>> handled_;
    int answered_ = 0;
};
