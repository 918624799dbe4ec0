#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"

using namespace Ulzo::ObjectModel;

TEST(RelayCommandTest, ExecutesWithItsParameterOnlyWhileItCan) {
    bool enabled = true;
    std::vector<int> received;
    RelayCommandOf<int> command([&](const int& p) { received.push_back(p); }, [&](const int&) { return enabled; });
    command.Execute(1);
    enabled = false;
    EXPECT_FALSE(command.CanExecute(0));
    command.Execute(2);
    EXPECT_EQ(received, std::vector<int>{1});

    int notified = 0;
    QObject::connect(&command, &CommandBase::canExecuteChanged, [&] { ++notified; });
    command.NotifyCanExecuteChanged();
    EXPECT_EQ(notified, 1);
}

TEST(AsyncRelayCommandTest, CannotRunAgainWhileARunIsUnderwayAndSignalsStartAndEnd) {
    int runs = 0;
    std::vector<bool> seenCanExecute;
    AsyncRelayCommand* self = nullptr;
    AsyncRelayCommand command([&] {
        ++runs;
        // A nested event loop (a modal dialog) may deliver a second click.
        self->Execute();
        EXPECT_TRUE(self->IsRunning());
    });
    self = &command;
    QObject::connect(&command, &CommandBase::canExecuteChanged,
                     [&] { seenCanExecute.push_back(command.CanExecute()); });
    command.Execute();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seenCanExecute, (std::vector<bool>{false, true}));
    EXPECT_FALSE(command.IsRunning());
}

TEST(AsyncRelayCommandTest, ARunThatFailsEndsAndPassesItsErrorOn) {
    AsyncRelayCommand command([] { throw std::runtime_error("boom"); });
    EXPECT_THROW(command.Execute(), std::runtime_error);
    EXPECT_TRUE(command.CanExecute());
}

TEST(AsyncRelayCommandTest, DeferredWorkRunsUntilItsCompletionIsCalledOnce) {
    std::vector<AsyncRelayCommand::Completion> pending;
    auto command = AsyncRelayCommand::WithCompletion(
        [&](AsyncRelayCommand::Completion done) { pending.push_back(std::move(done)); });
    command->Execute();
    EXPECT_FALSE(command->CanExecute());
    command->Execute();
    ASSERT_EQ(pending.size(), 1u);

    pending[0]();
    EXPECT_TRUE(command->CanExecute());
    command->Execute();
    ASSERT_EQ(pending.size(), 2u);
    pending[0]();
    EXPECT_TRUE(command->IsRunning()) << "an older run's completion must not end the newer run";
    pending[1]();
    EXPECT_FALSE(command->IsRunning());

    command->Execute();
    command.reset();
    pending[2]();  // the command is gone: nothing happens
}

// A continuation that throws before it calls the completion, or a question
// that is never answered, drops the completion uncalled: the run ends then
// rather than leave the command disabled for good.
TEST(AsyncRelayCommandTest, ARunEndsOnceEveryCopyOfItsCompletionIsDroppedUncalled) {
    std::vector<AsyncRelayCommand::Completion> pending;
    auto command = AsyncRelayCommand::WithCompletion([&](AsyncRelayCommand::Completion done) {
        pending.push_back(done);
        pending.push_back(std::move(done));
    });
    int changes = 0;
    QObject::connect(command.get(), &CommandBase::canExecuteChanged, [&] { ++changes; });

    command->Execute();
    pending.pop_back();
    EXPECT_TRUE(command->IsRunning()) << "one copy is still held";
    pending.clear();
    EXPECT_FALSE(command->IsRunning());
    EXPECT_EQ(changes, 2);

    // A run ended by its completion is not ended again as the copies go, and
    // an older run's copies going leave a newer run alone.
    command->Execute();
    auto older = pending;
    pending.clear();
    older[0]();
    command->Execute();
    older.clear();
    EXPECT_TRUE(command->IsRunning());
    EXPECT_EQ(changes, 5);
    pending.clear();
    EXPECT_FALSE(command->IsRunning());
}
