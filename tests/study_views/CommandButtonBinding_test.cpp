/*
 * Clicks a button whose command throws, once for each of two ways of binding it, and expects the
 * same from both: the click returns normally and a single error message carries the button's
 * object name.
 */
#include "study_views/CommandButtonBinding.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <memory>
#include <stdexcept>

#include "LogCapture.h"
#include "dialog_services/CommandBinding.h"
#include "objectmodel/RelayCommand.h"

using Ulzo::ObjectModel::RelayCommand;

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
             (new Ulzo::StudyViews::CommandButtonBinding(&button))->SetCommand(&command);
         }},
        {"command binding",
         [](QPushButton& button, RelayCommand& command) {
             Ulzo::DialogServices::CommandBinding::Bind(&button, command, nullptr);
         }},
    };
    for (const auto& item : cases) {
        // A capture installed for each binder keeps the first one's message out of the second
        // one's list, which must hold exactly one entry.
        const auto log = LogCapture::Install();
        QPushButton button;
        button.setObjectName("runButton");
        RelayCommand command([] { throw std::runtime_error("no worker left"); });
        item.bind(button, command);
        // A disabled QPushButton ignores click(), so without this check the no-throw test would
        // pass with the command never run.
        ASSERT_TRUE(button.isEnabled()) << item.binder;
        EXPECT_NO_THROW(button.click()) << item.binder;
        EXPECT_EQ(log->Messages(Ulzo::Core::LogLevel::Error), std::vector<std::string>{"A command failed on runButton"})
            << item.binder;
        LogCapture::Uninstall();
    }
}
