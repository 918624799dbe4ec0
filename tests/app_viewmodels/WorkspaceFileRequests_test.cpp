/*
 * Checks how WorkspaceFileRequests finds a workspace path among program arguments and when it
 * opens it. Before StartupPermitted a path is merely held, and a later one replaces it; afterwards
 * a request is opened within the call. Opening goes through the callback from Make, which adds the
 * path to opened or throws when failOpen is set. Expected paths pass through Full, because
 * requests are opened by absolute path.
 */
#include "composition/WorkspaceFileRequests.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <stdexcept>

#include "LogCapture.h"

using Ulzo::AppViewModels::ProductIdentity;
using Ulzo::Composition::WorkspaceFileRequests;

namespace {

class WorkspaceFileRequestsTest : public ::testing::Test {
protected:
    WorkspaceFileRequests Make(QWidget* window = nullptr) {
        // The callback captures the fixture, so failOpen may be changed after this call, and the
        // result must not outlive the test.
        return WorkspaceFileRequests(
            ProductIdentity("Ulzo", ".ulzo"),
            [this](const std::string& path) {
                if (failOpen) throw std::runtime_error("unreadable");
                opened.push_back(path);
            },
            Ulzo::Core::GetLogger("Ulzo.App"), window);
    }

    static std::string Full(const std::string& path) {
        // Relative paths are resolved against the current directory, so "Relative.ulzo" becomes
        // that directory plus the name.
        return std::filesystem::absolute(path).lexically_normal().string();
    }

    std::vector<std::string> opened;
    bool failOpen = false;
};

}  // namespace

TEST_F(WorkspaceFileRequestsTest, RecognisesTheExtensionIgnoringCaseAndNothingElse) {
    auto requests = Make();
    // The extension has to be the last one, so "Moon.ulzo.bak" fails, and "ulzo" without a dot has
    // none.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/data/Moon.ulzo", true},  {"/data/Moon.ULZO", true},     {"Moon.Ulzo", true},
        {"/data/Moon.ulzo.bak", false}, {"--verbose", false},     {"/data/Moon.json", false},
        {"ulzo", false},
    };
    for (const auto& [candidate, expected] : cases) EXPECT_EQ(requests.IsWorkspaceFile(&candidate), expected) << candidate;
    EXPECT_FALSE(requests.IsWorkspaceFile(nullptr));
}

TEST_F(WorkspaceFileRequestsTest, HoldsTheLastRequestUntilStartupIsPermittedThenOpensAtOnce) {
    auto requests = Make();
    const std::vector<std::string> first{"--option", "/data/First.ULZO", "/data/Ignored.ulzo"};
    requests.Listen(&first);
    requests.Request({"/data/Second.ulzo"});
    // Contains no workspace file, so it must leave the held path as it is and not clear it.
    requests.Request({"--no-file"});
    EXPECT_TRUE(opened.empty());

    requests.StartupPermitted();
    EXPECT_EQ(opened, std::vector<std::string>{Full("/data/Second.ulzo")});
    // Emptied by the open, so the same file is not opened a second time.
    EXPECT_FALSE(requests.PendingPath());

    requests.Request({"Relative.ulzo"});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], Full("Relative.ulzo"));
    EXPECT_TRUE(std::filesystem::path(opened[1]).is_absolute());
}

TEST_F(WorkspaceFileRequestsTest, AFailedOpenIsLoggedAndSwallowed) {
    // Installed before Make fetches its logger, so that the failure ends up in this capture.
    auto log = LogCapture::Install();
    failOpen = true;
    auto requests = Make();
    // A null argument list is accepted and counts as no request.
    requests.Listen(nullptr);
    requests.StartupPermitted();
    EXPECT_NO_THROW(requests.Request({"/data/Broken.ulzo"}));
    const auto errors = log->Messages(Ulzo::Core::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Opening the workspace file " + Full("/data/Broken.ulzo") + " failed");
}

TEST_F(WorkspaceFileRequestsTest, RestoresAMinimisedWindowButLeavesAMaximisedOne) {
    // Declared before requests, which gets a plain pointer to it, so the window is destroyed last.
    QWidget window;
    auto requests = Make(&window);
    requests.StartupPermitted();

    window.setWindowState(Qt::WindowMinimized);
    requests.Request({"/data/A.ulzo"});
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);

    // Restoring regardless of state would shrink a maximised window to its normal size.
    window.setWindowState(Qt::WindowMaximized);
    requests.Request({"/data/B.ulzo"});
    EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
    EXPECT_EQ(opened.size(), 2u);
}
