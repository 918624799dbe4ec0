#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// The adapters need an application object and its event loop; the tests run
// on the offscreen platform.
class QtTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[32] = "services_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtTestEnvironment);

}  // namespace
