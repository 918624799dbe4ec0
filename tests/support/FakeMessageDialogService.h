/*
 * Answers message dialogs at once so that tests need no user. A call first goes through Record,
 * which stores the entry and runs the WhileShowing hook, and then returns a future that is already
 * finished. The questions take their result from Answers after that hook, so the hook can still
 * queue the answer to the dialog it runs for. Nothing here locks, so calls and the test's reads
 * belong on one thread.
 */
#pragma once

#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "failure_reporting/IShowMessageDialogService.h"

// Records every dialog instead of showing it and answers questions from a
// queue (No for yes/no and Cancel for yes/no/cancel when the queue is empty,
// as a dialog closed without a button would).
class FakeMessageDialogService : public Ulzo::FailureReporting::IShowMessageDialogService {
public:
    using Response = Ulzo::FailureReporting::MessageDialogResponse;

    struct Shown {
        std::string Kind;
        std::string Title;
        std::string Message;
        // Not owned, and it may dangle once the widget is destroyed.
        QWidget* Owner;
    };

    std::vector<Shown> Dialogs;
    std::deque<Response> Answers;
    std::function<void()> WhileShowing;

    QFuture<void> ShowErrorDialogAsync(const std::string& title, const std::string& message, QWidget* owner) override {
        Record("Error", title, message, owner);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> ShowInfoDialogAsync(const std::string& title, const std::string& message, QWidget* owner) override {
        Record("Info", title, message, owner);
        return QtFuture::makeReadyFuture();
    }
    QFuture<Response> ShowYesNoDialogAsync(const std::string& title, const std::string& message,
                                           QWidget* owner) override {
        Record("YesNo", title, message, owner);
        return QtFuture::makeReadyFuture(Next(Response::No));
    }
    QFuture<Response> ShowYesNoCancelDialogAsync(const std::string& title, const std::string& message,
                                                 QWidget* owner) override {
        Record("YesNoCancel", title, message, owner);
        return QtFuture::makeReadyFuture(Next(Response::Cancel));
    }

    // Needs at least one recorded dialog. Recording another may move the entries and leave this
    // reference dangling.
    const Shown& Last() const { return Dialogs.back(); }

private:
    void Record(const char* kind, const std::string& title, const std::string& message, QWidget* owner) {
        Dialogs.push_back({kind, title, message, owner});
        if (WhileShowing) WhileShowing();
    }

    // Takes the oldest answer first and does not check that it suits the question: with one answer
    // queued, two yes/no dialogs give that answer and then No.
    Response Next(Response onClose) {
        if (Answers.empty()) return onClose;
        const Response answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};
