/*
 * Runs ShowWindowService against real Qt widgets: the name-entry dialog, the about window, and
 * calls whose service is missing. The name dialog answers through a future, so a test first queues
 * what the user would do, then opens the dialog, then turns the event loop until the future
 * finishes. The about window needs no loop, since it is inspected while still open.
 */
#include "shell/windows/ShowWindowService.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/Dialogs/Core/NameDataEntryDialog.h"
#include "shell/app/IAboutDialogFactory.h"

using Ulzo::Services::ShowWindowService;

namespace {

struct CountingAboutFactory final : Vantel::AppServices::Core::Interfaces::IAboutDialogFactory {
    int created = 0;
    std::unique_ptr<QDialog> Create() override {
        ++created;
        return std::make_unique<QDialog>();
    }
};

// The entered name, once the dialog has closed.
std::string NameOnceClosed(QFuture<std::string> name) {
    // Processes events for up to 5000 ms, which is also what lets the queued action run. A dialog
    // that never closes fails here, and the placeholder text avoids blocking in result().
    EXPECT_TRUE(QTest::qWaitFor([&] { return name.isFinished(); }, 5000));
    return name.isFinished() ? name.result() : "(still open)";
}

// Acts on the name-entry dialog on the event loop's next turn.
void WhenNameDialogShows(std::function<void(Vantel::Dialogs::Core::NameDataEntryDialog&)> action) {
    // Queue this before opening the dialog: the timer fires only once events are processed, and by
    // then the dialog is showing. If none is visible the action is skipped and the wait for the
    // name runs out.
    QTimer::singleShot(0, [action] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<Vantel::Dialogs::Core::NameDataEntryDialog*>(widget); dialog && dialog->isVisible())
                action(*dialog);
    });
}

class ShowWindowServiceTest : public ::testing::Test {
protected:
    ShowWindowService WithAbout(std::shared_ptr<Vantel::AppServices::Core::Interfaces::IAboutDialogFactory> about) {
        // Supplies just the about factory and the main window; the other dependencies are null or
        // callbacks that return null.
        return ShowWindowService{[] { return nullptr; }, [] { return nullptr; },       nullptr,
                                 std::move(about),       [this] { return &mainWindow; }, nullptr};
    }

    QWidget mainWindow;
    ShowWindowService service = WithAbout(nullptr);
};

}  // namespace

TEST_F(ShowWindowServiceTest, NameEntryReturnsTheTrimmedNameOrEmptyWhenClosed) {
    WhenNameDialogShows([](Vantel::Dialogs::Core::NameDataEntryDialog& dialog) { dialog.close(); });
    EXPECT_EQ(NameOnceClosed(service.ShowNameEntryDialogAsync("Inner planets")), "");

    WhenNameDialogShows([](Vantel::Dialogs::Core::NameDataEntryDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), "Inner planets");
        dialog.findChild<QLineEdit*>()->setText("  Outer planets ");
        dialog.SubmitButton()->click();
    });
    EXPECT_EQ(NameOnceClosed(service.ShowNameEntryDialogAsync("Inner planets")), "Outer planets");
}

TEST_F(ShowWindowServiceTest, TheAboutWindowOpensModalOverTheMainWindowAndReturnsAtOnce) {
    auto factory = std::make_shared<CountingAboutFactory>();
    ShowWindowService withAbout = WithAbout(factory);
    withAbout.ShowAboutDialog();
    EXPECT_EQ(factory->created, 1);
    // The call has returned with the dialog still open, so it can be found as the active modal
    // widget.
    QWidget* shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parentWidget(), &mainWindow);
    // Qt deletes the dialog once it is closed, so `shown` must not be used after close().
    EXPECT_TRUE(shown->testAttribute(Qt::WA_DeleteOnClose));
    shown->close();
}

TEST_F(ShowWindowServiceTest, AMissingServiceFailsTheCall) {
    EXPECT_THROW(service.ShowAboutDialog(), Vantel::InvalidOperationException);
    EXPECT_THROW(service.ShowLocationsEditor(), Vantel::InvalidOperationException);
}
