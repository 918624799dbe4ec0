/*
 * Message dialogs are opened through the service and answered by a driver, because a call with an
 * owner blocks until its dialog is closed. The answer therefore has to be queued before the call,
 * and checks on the open dialog run inside the queued handler. An error without an owner is the
 * exception: it returns at once and leaves its dialog open, so the test has to find and close it
 * itself.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "DialogDriver.h"
#include "core/Exceptions.h"
#include "dialogs/MessageDialogs/MessageDialog.h"
#include "dialogs/MessageDialogs/ShowMessageDialogService.h"

using Vantel::DialogServices::WindowStartupLocation;
using Vantel::MessageDialogs::MessageDialog;
using Vantel::MessageDialogs::Services::MessageDialogResponse;
using Vantel::MessageDialogs::Services::ShowMessageDialogService;

namespace {

// Leaves the dialog without pressing any of its buttons.
void CloseFromTitleBar(MessageDialog* dialog) { dialog->close(); }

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
        dialog->findChild<QPushButton*>("YesButton")->click();
    });
    EXPECT_EQ(service.ShowYesNoDialogAsync("Title", "Question?", &owner_), MessageDialogResponse::Yes);
    driver_.Then<MessageDialog>([](MessageDialog* dialog) { dialog->findChild<QPushButton*>("NoButton")->click(); });
    EXPECT_EQ(service.ShowYesNoCancelDialogAsync("Title", "Question?", &owner_), MessageDialogResponse::No);
}

// The fallback depends on the buttons offered: No where there is no Cancel, and Cancel where there
// is.
TEST_F(MessageDialogServiceTest, QuestionClosedWithoutAButtonAnswersNoOrCancel) {
    ShowMessageDialogService service;
    driver_.Then<MessageDialog>(CloseFromTitleBar);
    EXPECT_EQ(service.ShowYesNoDialogAsync("Title", "Question?", &owner_), MessageDialogResponse::No);
    driver_.Then<MessageDialog>(CloseFromTitleBar);
    EXPECT_EQ(service.ShowYesNoCancelDialogAsync("Title", "Question?", &owner_), MessageDialogResponse::Cancel);
}

TEST_F(MessageDialogServiceTest, DialogsWithAnOwnerReturnOnlyOnceClosedAndAreOwned) {
    ShowMessageDialogService service;
    QWidget* parent = nullptr;
    driver_.Then<MessageDialog>([&](MessageDialog* dialog) {
        // Read while the dialog is open, since it need not exist once the call has returned.
        parent = dialog->parentWidget();
        EXPECT_TRUE(dialog->isModal());
        dialog->close();
    });
    service.ShowErrorDialogAsync("Error", "Broken", &owner_);
    // Counted directly after the call: had it returned early, the handler would not have run yet.
    EXPECT_EQ(driver_.Answered(), 1);
    EXPECT_EQ(parent, &owner_);
    driver_.Then<MessageDialog>(CloseFromTitleBar);
    service.ShowInfoDialogAsync("Info", "Note", &owner_);
    EXPECT_EQ(driver_.Answered(), 2);
}

TEST_F(MessageDialogServiceTest, ErrorWithoutOwnerStandsAloneAndReturnsAtOnce) {
    int policyCalls = 0;
    // Counts how often the service asks where to place a dialog.
    ShowMessageDialogService service([&](QWidget*) {
        ++policyCalls;
        return WindowStartupLocation::CenterScreen;
    });
    // Nothing is queued on the driver, as this call does not wait for an answer.
    service.ShowErrorDialogAsync("Error", "Broken at start-up");
    // The service hands back no pointer, so the dialog is looked up among the application's
    // top-level windows.
    MessageDialog* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<MessageDialog*>(widget); dialog && dialog->isVisible()) shown = dialog;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isModal());
    EXPECT_EQ(shown->parentWidget(), nullptr);
    // Placement is asked for only when there is an owner: still 0 here, and 1 after the owned
    // dialog below.
    EXPECT_EQ(policyCalls, 0);
    // A QPointer turns null when its object is deleted, whereas the plain pointer would dangle.
    QPointer<MessageDialog> guard = shown;
    shown->close();
    // Closing only schedules the deletion; with no event loop running, the pending event has to be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    driver_.Then<MessageDialog>(CloseFromTitleBar);
    service.ShowErrorDialogAsync("Error", "Broken", &owner_);
    EXPECT_EQ(policyCalls, 1);
}

TEST_F(MessageDialogServiceTest, QuestionsAndInformationNeedAnOwner) {
    ShowMessageDialogService service;
    EXPECT_THROW(service.ShowInfoDialogAsync("Info", "Note", nullptr), Vantel::ArgumentException);
    EXPECT_THROW(service.ShowYesNoDialogAsync("Title", "Question?", nullptr), Vantel::ArgumentException);
    EXPECT_THROW(service.ShowYesNoCancelDialogAsync("Title", "Question?", nullptr), Vantel::ArgumentException);
    // Refusing has to come before anything is shown, so no dialog may be left open after the
    // exceptions.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<MessageDialog*>(widget) && widget->isVisible());
}
