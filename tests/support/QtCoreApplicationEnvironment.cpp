// One core application object for every test of an executable without
// widgets, so queued continuations reach the test's thread when it delivers
// its posted events. Any warning the toolkit prints fails the test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "QtWarningsFailTests.h"

namespace {

class QtCoreApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        QtWarningsFailTests::Install();
        application_ = std::make_unique<QCoreApplication>(argc_, argv_);
    }
    void TearDown() override {
        application_.reset();
        QtWarningsFailTests::Uninstall();
    }

private:
    int argc_ = 1;
    char name_[32] = "ulzo_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtCoreApplicationEnvironment);

}  // namespace
