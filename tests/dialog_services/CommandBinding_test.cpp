/*
 * Checks that a bound button or action takes its enabled state from a command's CanExecute and
 * runs the command when clicked or triggered. The state is read at Bind and again on the command's
 * change signal or on Refresh, so a test that changes a condition must follow it with one of
 * these. A probe command shows whether connections go away with the widget or with a second Bind.
 */
#include "dialog_services/CommandBinding.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMetaMethod>
#include <QPushButton>
#include <memory>
#include <vector>

#include "objectmodel/RelayCommand.h"

namespace {

using Ulzo::DialogServices::CommandBinding;
using Ulzo::ObjectModel::CommandBase;
using Ulzo::ObjectModel::RelayCommand;
using Ulzo::ObjectModel::RelayCommandOf;

// A command that tells whether anything still follows its change signal.
class ProbeCommand final : public Ulzo::ObjectModel::Command {
public:
    bool CanExecute() const override { return true; }
    void Execute() override {}
    // isSignalConnected is protected in QObject, so the test asks through a derived command.
    bool IsFollowed() const { return isSignalConnected(QMetaMethod::fromSignal(&CommandBase::canExecuteChanged)); }
};

TEST(CommandBinding, TheChangeSignalEnablesAndDisablesTheButtonAndTheAction) {
    bool available = false;
    int runs = 0;
    // Both lambdas use the locals above by reference, so these are declared first and outlive the
    // command.
    RelayCommand command([&] { ++runs; }, [&] { return available; });
    QPushButton button;
    QAction action;
    CommandBinding::Bind(&button, command, nullptr);
    CommandBinding::Bind(&action, command, nullptr);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(action.isEnabled());

    available = true;
    EXPECT_FALSE(button.isEnabled()) << "nothing is polled";
    command.NotifyCanExecuteChanged();
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(action.isEnabled());
    button.click();
    action.trigger();
    EXPECT_EQ(runs, 2);

    available = false;
    command.NotifyCanExecuteChanged();
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(action.isEnabled());
}

TEST(CommandBinding, ATypedCommandGetsTheParameterOfTheMomentOfTheClick) {
    std::vector<int> received;
    RelayCommandOf<int> command([&](const int& value) { received.push_back(value); },
                                [](const int& value) { return value > 0; });
    QPushButton button;
    // 0 fails the command's condition of being above 0, so the button starts disabled.
    int selection = 0;
    CommandBinding::Bind(&button, command, nullptr, [&] { return selection; });
    EXPECT_FALSE(button.isEnabled());

    selection = 7;
    // The command cannot know that selection changed and sends no signal, so the binding is told
    // to ask again.
    CommandBinding::Refresh(&button);
    EXPECT_TRUE(button.isEnabled());
    button.click();
    EXPECT_EQ(received, std::vector<int>{7});
}

TEST(CommandBinding, AWidgetDestroyedBeforeItsCommandLeavesNoConnectionBehind) {
    ProbeCommand command;
    // On the heap so that each can be destroyed while the command lives.
    auto button = std::make_unique<QPushButton>();
    auto action = std::make_unique<QAction>();
    CommandBinding::Bind(button.get(), command, nullptr);
    CommandBinding::Bind(action.get(), command, nullptr);
    ASSERT_TRUE(command.IsFollowed());

    button.reset();
    EXPECT_TRUE(command.IsFollowed()) << "the action still follows it";
    action.reset();
    EXPECT_FALSE(command.IsFollowed());
    command.NotifyCanExecuteChanged();  // reaches no one, and nothing dangles
}

TEST(CommandBinding, BindingAgainLetsTheFormerCommandGo) {
    ProbeCommand first;
    ProbeCommand second;
    QPushButton button;
    CommandBinding::Bind(&button, first, nullptr);
    CommandBinding::Bind(&button, second, nullptr);
    EXPECT_FALSE(first.IsFollowed());
    EXPECT_TRUE(second.IsFollowed());
}

}  // namespace
