/*
 * Checks how the preset dialogs turn answers and failures into results. The confirmation prompt is
 * asked through a fake dialog service and through the real one, and its future has to come out
 * true for Yes and false otherwise. The save error notifier gets a reporter whose log output is
 * captured, so that one report can be compared in the log and in the dialog. The last case reports
 * from another thread and then runs the hand-over itself on the test's thread.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <future>
#include <thread>

#include "DialogDriver.h"
#include "FakeMessageDialogService.h"
#include "LogCapture.h"
#include "core/Exceptions.h"
#include "dialogs/DialogConfirmationPrompt.h"
#include "dialogs/DialogPresetSaveErrorNotifier.h"
#include "message_dialogs/MessageDialog.h"
#include "message_dialogs/ShowMessageDialogService.h"
#include "services/ManualDispatcher.h"

using namespace Ulzo::Dialogs;
using Ulzo::FailureReporting::MessageDialogResponse;
using Ulzo::FailureReporting::OperationFailureReporter;
using Ulzo::MessageDialogs::MessageDialog;
using Ulzo::MessageDialogs::ShowMessageDialogService;

namespace {

// The user's answer, once the question has closed.
bool Agreed(QFuture<bool> answer) {
    // qWaitFor keeps the event loop turning while the question is open. result() would block on an
    // unfinished future, so the return below checks isFinished() first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.isFinished(); }, 5000));
    return answer.isFinished() && answer.result();
}

}  // namespace

TEST(DialogConfirmationPrompt, OnlyYesConfirms) {
    auto dialogs = std::make_shared<FakeMessageDialogService>();
    QWidget owner;
    int ownerCalls = 0;
    DialogConfirmationPrompt prompt(dialogs, [&] {
        ++ownerCalls;
        return &owner;
    });
    // Two answers serve three questions, so the third finds none left and stands for a dialog
    // closed without a button.
    dialogs->Answers = {MessageDialogResponse::Yes, MessageDialogResponse::No};
    EXPECT_TRUE(Agreed(prompt.ConfirmAsync("Confirmation Required", "Delete it?")));
    EXPECT_FALSE(Agreed(prompt.ConfirmAsync("Confirmation Required", "Delete it?")));
    EXPECT_FALSE(Agreed(prompt.ConfirmAsync("Confirmation Required", "Delete it?"))) << "closed without a button";
    EXPECT_EQ(ownerCalls, 3) << "the owner is asked for each question";
    EXPECT_EQ(dialogs->Last().Kind, "YesNo");
    EXPECT_EQ(dialogs->Last().Title, "Confirmation Required");
    EXPECT_EQ(dialogs->Last().Owner, &owner);
}

TEST(DialogConfirmationPrompt, RealDialogClosedFromItsTitleBarMeansNo) {
    QWidget owner;
    DialogConfirmationPrompt prompt(std::make_shared<ShowMessageDialogService>(), [&] { return &owner; });
    DialogDriver driver;
    // The step is set up before the question is asked, so that it is in place when the dialog
    // opens.
    driver.Then<MessageDialog>([](MessageDialog* dialog) { dialog->close(); });
    EXPECT_FALSE(Agreed(prompt.ConfirmAsync("Confirmation Required", "Replace it?")));
    driver.Then<MessageDialog>([](MessageDialog* dialog) { dialog->findChild<QPushButton*>("YesButton")->click(); });
    EXPECT_TRUE(Agreed(prompt.ConfirmAsync("Confirmation Required", "Replace it?")));
}

namespace {

class SaveErrorNotifierTest : public testing::Test {
protected:
    // The capture goes in before the test body fetches a logger for its reporter, and comes out
    // after each test so that it does not reach into the next.
    void SetUp() override { capture_ = LogCapture::Install(); }
    void TearDown() override { LogCapture::Uninstall(); }

    std::shared_ptr<OperationFailureReporter> Reporter(
        std::shared_ptr<Ulzo::FailureReporting::IShowMessageDialogService> dialogs) {
        return std::make_shared<OperationFailureReporter>(
            std::move(dialogs), Ulzo::Core::GetLogger(OperationFailureReporter::LoggerCategory));
    }

    std::shared_ptr<LogCapture> capture_;
    QWidget owner_;
};

}  // namespace

TEST_F(SaveErrorNotifierTest, ReportIsLoggedAsAWarningAndShownAsAnError) {
    auto dialogs = std::make_shared<FakeMessageDialogService>();
    DialogPresetSaveErrorNotifier notifier(Reporter(dialogs), [this] { return &owner_; });
    notifier.NotifySaveFailure("The preset changes could not be saved: disk full");
    // Only the log line carries the "Saving the preset failed: " prefix; the dialog shows the bare
    // message.
    EXPECT_EQ(capture_->Messages(Ulzo::Core::LogLevel::Warning),
              std::vector<std::string>{"Saving the preset failed: The preset changes could not be saved: disk full"});
    EXPECT_EQ(dialogs->Last().Kind, "Error");
    EXPECT_EQ(dialogs->Last().Title, "Error");
    EXPECT_EQ(dialogs->Last().Message, "The preset changes could not be saved: disk full");
    EXPECT_EQ(dialogs->Last().Owner, &owner_);
}

TEST_F(SaveErrorNotifierTest, AWorkerHandsItsReportToTheUiThreadWithoutWaitingForTheDialog) {
    auto dialogs = std::make_shared<FakeMessageDialogService>();
    auto dispatcher = std::make_shared<Ulzo::Services::ManualDispatcher>();
    std::thread::id shownOn;
    dialogs->WhileShowing = [&] { shownOn = std::this_thread::get_id(); };
    auto notifier = std::make_unique<DialogPresetSaveErrorNotifier>(
        Reporter(dialogs), [this] { return &owner_; }, dispatcher);

    auto report = std::async(std::launch::async,
                             [&] { notifier->NotifySaveFailure("The preset changes could not be saved: locked"); });
    // The wait is bounded: a notifier that blocked until the dialog closed would fail the check
    // here, where report.get() would wait for a dispatcher that nobody has run yet.
    const bool returnedAtOnce = report.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    EXPECT_TRUE(returnedAtOnce) << "the worker must not wait for the user";
    EXPECT_TRUE(dialogs->Dialogs.empty()) << "nothing is shown off the UI thread";
    // The handed-over report keeps what it needs.
    if (returnedAtOnce) notifier.reset();
    // Runs the waiting report on the test's thread, which is why shownOn has to match it below. It
    // comes before report.get() so that a worker that did block is let go first.
    dispatcher->RunPending();
    report.get();

    ASSERT_EQ(dialogs->Dialogs.size(), 1u);
    EXPECT_EQ(dialogs->Last().Message, "The preset changes could not be saved: locked");
    EXPECT_EQ(dialogs->Last().Owner, &owner_);
    EXPECT_EQ(shownOn, std::this_thread::get_id());
}
