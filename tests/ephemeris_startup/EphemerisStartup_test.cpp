/*
 * Covers what happens when the pool or the calculator is used before startup is complete, or with
 * no data files to read. The data path belongs to the whole process, so the tests depend on their
 * order: the first two need a process where startup has not happened, and the last one sets the
 * path.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/Exceptions.h"
#include "LogCapture.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

using namespace Ulzo::EphemerisEngine;
using Ulzo::Core::InvalidOperationException;

// ctest runs every test in a process of its own; run directly, the tests keep
// this order, which sets the data path only in the last one.

TEST(EphemerisStartup, PoolRefusesToStartBeforeTheDataPathIsSet) {
    // A path set earlier in this process would let the pool start, so the refusal could not be
    // observed.
    if (Ephemeris::DataPath()) GTEST_SKIP() << "the data path is already set in this process";
    try {
        SwissEphemerisThreadPool::Initialize(1);
        FAIL() << "initialising without a data path must fail";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Ephemeris.Initialize() must be called before initializing SwissEphemerisThreadPool.");
    }
    EXPECT_FALSE(SwissEphemerisThreadPool::IsInitialized());
}

TEST(EphemerisStartup, RunAsyncGivesUpWhenThePoolNeverStarts) {
    if (SwissEphemerisThreadPool::IsInitialized()) GTEST_SKIP();
    const auto start = std::chrono::steady_clock::now();
    try {
        SwissEphemerisThreadPool::Run([] {});
        FAIL() << "RunAsync must not queue work for a pool that does not exist";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "SwissEphemerisThreadPool initialization timed out. Ensure InitializeAsync() is called at startup.");
    }
    // Run waits this long for a pool to appear before it throws, so the test takes at least that
    // time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, SwissEphemerisThreadPool::InitializationWait);
}

TEST(EphemerisStartup, FallingBackToTheBuiltInEphemerisIsLoggedOncePerBody) {
    // A directory without data files forces the fallback.
    const auto empty = std::filesystem::temp_directory_path() / "ulzo-empty-ephemerides";
    std::filesystem::create_directories(empty);
    Ephemeris::Initialize(empty.string());

    // Installed before the first calculation, because a warning given once per body would
    // otherwise be missed.
    auto capture = LogCapture::Install();
    Ephemeris calculator(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    const Location here("Here", "Etc/UTC", 0, 0, 0);
    const BodyPosition sun = calculator.GetBodyPos(0, 2451545.0, here);
    // Same body on another day: it must add no second warning.
    calculator.GetBodyPos(0, 2451546.0, here);
    LogCapture::Uninstall();
    const auto warnings = capture->Messages(Ulzo::Core::LogLevel::Warning);

    EXPECT_NEAR(sun.Longitude, 280.37, 0.01);  // still a usable position
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("built-in Moshier ephemeris"), std::string::npos) << warnings[0];
}
