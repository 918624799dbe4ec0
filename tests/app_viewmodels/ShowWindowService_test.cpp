/*
 * Runs ShowWindowService against real Qt widgets: name entry, the about window, and calls whose
 * service is absent. The name arrives through a future that finishes once the dialog closes, so a
 * test first queues its action with WhenNameDialogShows, then starts the dialog and lets
 * NameOnceClosed run the event loop. The fixture builds the service with null dependencies apart
 * from the main window, and a test adds what it needs.
 */
#include "composition/ShowWindowService.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app_viewmodels/IAboutDialogFactory.h"
#include "dialogs/NameDataEntryDialog.h"

using Ulzo::Composition::ShowWindowService;

namespace {

struct CountingAboutFactory final : Ulzo::AppViewModels::IAboutDialogFactory {
    int created = 0;
    std::unique_ptr<QDialog> Create() override {
        ++created;
        return std::make_unique<QDialog>();
    }
};

// The entered name, once the dialog has closed.
std::string NameOnceClosed(QFuture<std::string> name) {
    // qWaitFor keeps the event loop running, which the queued dialog action needs, and stops early
    // once the name is there; 5000 is the limit in milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return name.isFinished(); }, 5000));
    // result() would block on an unfinished future, so a dialog left open gives a text that fails
    // the comparison instead of hanging the test.
    return name.isFinished() ? name.result() : "(still open)";
}

// Acts on the name-entry dialog on the event loop's next turn.
void WhenNameDialogShows(std::function<void(Ulzo::Dialogs::NameDataEntryDialog&)> action) {
    // The zero timer fires when control is back in the event loop, so this must be called before
    // the dialog is opened. The action is copied because this function has returned by then. If no
    // such dialog is visible at that moment, nothing happens.
    QTimer::singleShot(0, [action] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<Ulzo::Dialogs::NameDataEntryDialog*>(widget); dialog && dialog->isVisible())
                action(*dialog);
    });
}

class ShowWindowServiceTest : public ::testing::Test {
protected:
    ShowWindowService WithAbout(std::shared_ptr<Ulzo::AppViewModels::IAboutDialogFactory> about) {
        return ShowWindowService{[] { return nullptr; }, [] { return nullptr; },       nullptr,
                                 std::move(about),       [this] { return &mainWindow; }, nullptr};
    }

    // Declared before service, which refers to it through the captured fixture, so it is destroyed
    // after it.
    QWidget mainWindow;
    ShowWindowService service = WithAbout(nullptr);
};

}  // namespace

TEST_F(ShowWindowServiceTest, NameEntryReturnsTheTrimmedNameOrEmptyWhenClosed) {
    WhenNameDialogShows([](Ulzo::Dialogs::NameDataEntryDialog& dialog) { dialog.close(); });
    EXPECT_EQ(NameOnceClosed(service.ShowNameEntryDialogAsync("Inner planets")), "");

    WhenNameDialogShows([](Ulzo::Dialogs::NameDataEntryDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), "Inner planets");
        // Two spaces in front and one behind should be gone from the result, while the one between
        // the words stays.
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
    // The dialog can be found here because ShowAboutDialog came back while it was still open.
    QWidget* shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parentWidget(), &mainWindow);
    EXPECT_TRUE(shown->testAttribute(Qt::WA_DeleteOnClose));
    // Closed by hand so that a modal window does not stay open into the next test.
    shown->close();
}

TEST_F(ShowWindowServiceTest, AMissingServiceFailsTheCall) {
    // The fixture's own service was built with a null about factory.
    EXPECT_THROW(service.ShowAboutDialog(), Ulzo::Core::InvalidOperationException);
    EXPECT_THROW(service.ShowLocationsEditor(), Ulzo::Core::InvalidOperationException);
}
