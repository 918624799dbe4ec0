/*
 * Shows questions, errors and information through the dialog service and checks how the answer
 * comes back in a future. The service call returns while the dialog is still open, so most tests
 * queue an answer with the driver first and then let Closed turn the event loop until that answer
 * has been given. Tests that need the open dialog itself pick it from the application's top-level
 * widgets and click it directly. Several tests also follow the dialog past its answer, to see that
 * it is deleted.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "DialogDriver.h"
#include "core/Exceptions.h"
#include "message_dialogs/MessageDialog.h"
#include "message_dialogs/ShowMessageDialogService.h"
#include "services/WhenReady.h"

using Ulzo::DialogServices::WindowStartupLocation;
using Ulzo::FailureReporting::MessageDialogResponse;
using Ulzo::MessageDialogs::MessageDialog;
using Ulzo::MessageDialogs::ShowMessageDialogService;

namespace {

void CloseFromTitleBar(MessageDialog* dialog) { dialog->close(); }

// Turns the event loop until the dialog behind the future has closed.
template <typename T>
QFuture<T> Closed(QFuture<T> future) {
    // The wait ends after 5000 ms, and a failed expectation does not stop the test, so the future
    // is handed back even if it has not finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 5000));
    return future;
}

// A dialog with a parent is still a window of its own, so it is listed among the top-level
// widgets. The visibility check leaves out dialogs that are closed but not yet deleted, which lets
// a test take at(0) as the one now open.
std::vector<MessageDialog*> VisibleMessageDialogs() {
    std::vector<MessageDialog*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<MessageDialog*>(widget); dialog && dialog->isVisible()) shown.push_back(dialog);
    return shown;
}

class MessageDialogServiceTest : public testing::Test {
protected:
    QWidget owner_;
    DialogDriver driver_;
};

}  // namespace

TEST_F(MessageDialogServiceTest, QuestionsAnswerTheButtonPressed) {
    ShowMessageDialogService service;
    driver_.Then<MessageDialog>([](MessageDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Title");
        EXPECT_EQ(dialog->DialogTitle(), "Title");
        EXPECT_EQ(dialog->Message(), "Question?");
        // The button is found by its object name, which does not carry the access-key mark that
        // its text has.
        dialog->findChild<QPushButton*>("YesButton")->click();
    });
    EXPECT_EQ(Closed(service.ShowYesNoDialogAsync("Title", "Question?", &owner_)).result(), MessageDialogResponse::Yes);
    driver_.Then<MessageDialog>([](MessageDialog* dialog) { dialog->findChild<QPushButton*>("NoButton")->click(); });
    EXPECT_EQ(Closed(service.ShowYesNoCancelDialogAsync("Title", "Question?", &owner_)).result(),
              MessageDialogResponse::No);
}

TEST_F(MessageDialogServiceTest, QuestionClosedWithoutAButtonAnswersNoOrCancel) {
    ShowMessageDialogService service;
    driver_.Then<MessageDialog>(CloseFromTitleBar);
    // A Yes/No question has no Cancel to answer with, so closing it counts as No. With a Cancel
    // button present, closing means Cancel instead.
    EXPECT_EQ(Closed(service.ShowYesNoDialogAsync("Title", "Question?", &owner_)).result(), MessageDialogResponse::No);
    driver_.Then<MessageDialog>(CloseFromTitleBar);
    EXPECT_EQ(Closed(service.ShowYesNoCancelDialogAsync("Title", "Question?", &owner_)).result(),
              MessageDialogResponse::Cancel);
}

TEST_F(MessageDialogServiceTest, DialogsWithAnOwnerFinishOnlyOnceClosedAndAreOwned) {
    ShowMessageDialogService service;
    QWidget* parent = nullptr;
    driver_.Then<MessageDialog>([&](MessageDialog* dialog) {
        // Recorded while the dialog is open, because it may already be deleted when the parent is
        // compared below.
        parent = dialog->parentWidget();
        EXPECT_TRUE(dialog->isModal());
        dialog->close();
    });
    auto error = service.ShowErrorDialogAsync("Error", "Broken", &owner_);
    // Shown without an event loop of its own: the call is back before anyone answered.
    EXPECT_FALSE(error.isFinished());
    EXPECT_EQ(driver_.Answered(), 0);
    Closed(error);
    EXPECT_EQ(driver_.Answered(), 1);
    EXPECT_EQ(parent, &owner_);
    driver_.Then<MessageDialog>(CloseFromTitleBar);
    Closed(service.ShowInfoDialogAsync("Info", "Note", &owner_));
    EXPECT_EQ(driver_.Answered(), 2);
    // An answered dialog goes on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The owner lives on after the answer, so without this deletion it would gather one more
    // hidden child with each message shown.
    EXPECT_TRUE(owner_.findChildren<MessageDialog*>().isEmpty());
}

TEST_F(MessageDialogServiceTest, TheAnswerReachesItsContinuationOnceAndNotAfterTheAwaitingObjectWent) {
    ShowMessageDialogService service;
    std::vector<MessageDialogResponse> answers;
    auto awaiting = std::make_unique<QObject>();
    auto question = service.ShowYesNoDialogAsync("Title", "Question?", &owner_);
    // The second argument ties the continuation to the life of that object, which the second half
    // of the test relies on.
    Ulzo::Services::WhenReady(question, awaiting.get(),
                              [&](MessageDialogResponse answer) { answers.push_back(answer); });
    EXPECT_TRUE(answers.empty());
    // No event loop turns between this click and the check that follows, so the continuation has
    // to run within the click itself.
    VisibleMessageDialogs().at(0)->findChild<QPushButton*>("YesButton")->click();
    EXPECT_EQ(answers, std::vector<MessageDialogResponse>{MessageDialogResponse::Yes});

    // The one that asked is gone before the answer: the dialog still closes
    // and goes, and nothing runs for it.
    auto unanswered = service.ShowYesNoDialogAsync("Title", "Question?", &owner_);
    Ulzo::Services::WhenReady(unanswered, awaiting.get(),
                              [&](MessageDialogResponse answer) { answers.push_back(answer); });
    // Only the continuation goes with this object. The question stays open and its dialog can
    // still be clicked.
    awaiting.reset();
    QPointer<MessageDialog> dialog = VisibleMessageDialogs().at(0);
    dialog->findChild<QPushButton*>("NoButton")->click();
    // Naming the event type carries out the pending deletion here; processEvents on its own leaves
    // deferred deletes waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(MessageDialogServiceTest, AQuestionWhoseOwnerGoesFirstAnswersNothingAndLeavesNothingBehind) {
    ShowMessageDialogService service;
    auto owner = std::make_unique<QWidget>();
    bool continued = false;
    auto question = service.ShowYesNoCancelDialogAsync("Title", "Question?", owner.get());
    // The context is the fixture's window, which outlives the question, so the continuation can be
    // held back only by the question ending without an answer.
    Ulzo::Services::WhenReady(question, &owner_, [&](MessageDialogResponse) { continued = true; });
    ASSERT_EQ(VisibleMessageDialogs().size(), 1u);
    QPointer<MessageDialog> dialog = VisibleMessageDialogs().front();

    // The dialog is a child of this widget and is destroyed with it. The future must still come to
    // an end, finished and cancelled, or a waiter would wait forever.
    owner.reset();
    // Gives a continuation that was merely queued its chance to run, so the false below means
    // dropped and not just late.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(question.isFinished());
    EXPECT_TRUE(question.isCanceled());
    EXPECT_FALSE(continued);
    EXPECT_TRUE(VisibleMessageDialogs().empty());
}

TEST_F(MessageDialogServiceTest, ErrorWithoutOwnerStandsAloneAndReturnsAtOnce) {
    int policyCalls = 0;
    // Counts how often the start position is asked for: not at all for the error without an owner,
    // once for the later one that has an owner.
    ShowMessageDialogService service([&](QWidget*) {
        ++policyCalls;
        return WindowStartupLocation::CenterScreen;
    });
    auto closed = service.ShowErrorDialogAsync("Error", "Broken at start-up");
    EXPECT_FALSE(closed.isFinished());
    MessageDialog* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<MessageDialog*>(widget); dialog && dialog->isVisible()) shown = dialog;
    ASSERT_NE(shown, nullptr);
    // With no owner there is no window to block, and no parent that would delete the dialog, so it
    // has to delete itself after closing.
    EXPECT_FALSE(shown->isModal());
    EXPECT_EQ(shown->parentWidget(), nullptr);
    EXPECT_EQ(policyCalls, 0);
    QPointer<MessageDialog> guard = shown;
    shown->close();
    // Its closing is what start-up waits for before it opens a file.
    EXPECT_TRUE(closed.isFinished());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    driver_.Then<MessageDialog>(CloseFromTitleBar);
    Closed(service.ShowErrorDialogAsync("Error", "Broken", &owner_));
    EXPECT_EQ(policyCalls, 1);
}

TEST_F(MessageDialogServiceTest, QuestionsAndInformationNeedAnOwner) {
    ShowMessageDialogService service;
    // The exception leaves the call itself and is not stored in the future. It also comes before
    // anything is shown, which the loop at the end checks.
    EXPECT_THROW(service.ShowInfoDialogAsync("Info", "Note", nullptr), Ulzo::Core::ArgumentException);
    EXPECT_THROW(service.ShowYesNoDialogAsync("Title", "Question?", nullptr), Ulzo::Core::ArgumentException);
    EXPECT_THROW(service.ShowYesNoCancelDialogAsync("Title", "Question?", nullptr), Ulzo::Core::ArgumentException);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<MessageDialog*>(widget) && widget->isVisible());
}
