// One application object for every test of a Qt test executable, on the
// offscreen platform, so widgets and queued calls work without a display.
// Any warning the toolkit prints fails the test that caused it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "QtWarningsFailTests.h"

namespace {

class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ProvideRuntimeFolder();
        QtWarningsFailTests::Install();
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override {
        application_.reset();
        QtWarningsFailTests::Uninstall();
    }

private:
    // The toolkit wants a private runtime folder and warns without one; a
    // test run under a service manager may have none.
    static void ProvideRuntimeFolder() {
        if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
        namespace fs = std::filesystem;
        const fs::path folder = fs::temp_directory_path() / ("ulzo-tests-runtime-" + std::to_string(::getuid()));
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        fs::permissions(folder, fs::perms::owner_all, ignored);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.string()));
    }

    int argc_ = 1;
    char name_[32] = "ulzo_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
