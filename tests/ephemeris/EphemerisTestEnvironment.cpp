// Points the library at the build's own data folder before any test runs, as
// the application does at start-up, and makes sure the environment cannot
// redirect it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ephemeris/EphemerisLifetime.h"

namespace {

class EphemerisTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        unsetenv("SE_EPHE_PATH");
        const auto check = Ulzo::EphemerisEngine::EphemerisLifetime::Initialize();
        ASSERT_TRUE(check.IsComplete) << check.Describe("Run the build again to copy them.");
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new EphemerisTestEnvironment);

}  // namespace
