// Points the library at the build's own data folder, as the application does
// at start-up, and starts four workers, so a search's items run side by side.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ephemeris/EphemerisLifetime.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

namespace {

class EventsTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        unsetenv("SE_EPHE_PATH");
        const auto check = Ulzo::EphemerisEngine::EphemerisLifetime::Initialize();
        ASSERT_TRUE(check.IsComplete) << check.Describe("Run the build again to copy them.");
        Ulzo::EphemerisEngine::SwissEphemerisThreadPool::Initialize(4).get();
    }
    void TearDown() override { Ulzo::EphemerisEngine::SwissEphemerisThreadPool::Shutdown(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new EventsTestEnvironment);

}  // namespace
