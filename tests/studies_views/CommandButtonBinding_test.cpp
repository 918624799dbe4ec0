/*
 * Runs one scenario through two ways of tying a button to a command and expects the same outcome
 * from both. Each case supplies its own bind function, and each pass of the loop gets a fresh log,
 * button and failing command.
 */
#include "studies/views/CommandButtonBinding.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <memory>
#include <stdexcept>

#include "LogCapture.h"
#include "dialogs/DialogServices/CommandBinding.h"
#include "objectmodel/RelayCommand.h"

using Vantel::ObjectModel::RelayCommand;

// The study's buttons and every other bound control treat a command that
// throws alike: the click returns, and the log names the control.
TEST(CommandButtonBinding, ACommandThatThrowsIsLoggedAsEveryBoundControlDoes) {
    struct Case {
        const char* binder;
        std::function<void(QPushButton&, RelayCommand&)> bind;
    };
    const Case cases[] = {
        {"study button binding",
         [](QPushButton& button, RelayCommand& command) {
             (new Vantel::Controls::SwissEph::CommandButtonBinding(&button))->SetCommand(&command);
         }},
        {"command binding",
         [](QPushButton& button, RelayCommand& command) {
             Vantel::DialogServices::CommandBinding::Bind(&button, command, nullptr);
         }},
    };
    for (const auto& item : cases) {
        const auto log = LogCapture::Install();
        QPushButton button;
        // The log message checked below quotes this object name.
        button.setObjectName("runButton");
        RelayCommand command([] { throw std::runtime_error("no worker left"); });
        item.bind(button, command);
        // A disabled button ignores click(), so this makes sure that the command really runs.
        ASSERT_TRUE(button.isEnabled()) << item.binder;
        EXPECT_NO_THROW(button.click()) << item.binder;
        EXPECT_EQ(log->Messages(Vantel::Logging::LogLevel::Error),
                  std::vector<std::string>{"A command failed on runButton"})
            << item.binder;
        // Uninstalled in each pass, so the next case's capture starts with none of this one's
        // messages.
        LogCapture::Uninstall();
    }
}
