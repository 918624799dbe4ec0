/*
 * Covers the search for the Swiss Ephemeris data files at start-up. EphemerisLifetime picks the
 * folder and points the library at it, and EphemerisDataCheck reports which core files that folder
 * lacks. Several tests change state that outlives them, such as an environment variable, the
 * library's path or temporary folders, and put it back before they end. One test asks the library
 * for a position to prove that it really reads from the folder it was given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "LogCapture.h"
#include "ephemeris/EphemerisLifetime.h"
#include "ephemeris/Compute.h"

using namespace Ulzo::EphemerisEngine;

TEST(EphemerisDataCheck, ListsAllEighteenCoreFilesOfAnEmptyFolder) {
    // The test does not create this folder, so a missing folder has to count as one without files
    // and must not raise an error.
    const auto folder = std::filesystem::temp_directory_path() / "ulzo-no-ephemerides";
    const EphemerisDataCheck check = EphemerisDataCheck::Of(folder.string());
    EXPECT_FALSE(check.IsComplete);
    // Three families of six files make 18: sepl at 0 to 5, semo at 6 to 11 and seas at 12 to 17.
    // The assertion stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(check.MissingCoreFiles.size(), 18u);
    EXPECT_EQ(check.MissingCoreFiles.front(), "sepl_00.se1");
    EXPECT_EQ(check.MissingCoreFiles[5], "sepl_30.se1");
    EXPECT_EQ(check.MissingCoreFiles[6], "semo_00.se1");
    EXPECT_EQ(check.MissingCoreFiles.back(), "seas_30.se1");
    EXPECT_EQ(check.Describe("Reinstalling the application restores them."),
              "These Swiss Ephemeris data files are missing from '" + folder.string() +
                  "': sepl_00.se1, sepl_06.se1, sepl_12.se1, sepl_18.se1, sepl_24.se1, sepl_30.se1, semo_00.se1, "
                  "semo_06.se1, semo_12.se1, semo_18.se1, semo_24.se1, semo_30.se1, seas_00.se1, seas_06.se1, "
                  "seas_12.se1, seas_18.se1, seas_24.se1, seas_30.se1. Positions for the years they cover are "
                  "calculated from the built-in Moshier ephemeris instead, which is less precise. Reinstalling the "
                  "application restores them.");
}

TEST(EphemerisDataCheck, TheBuildsFolderIsComplete) {
    const EphemerisDataCheck check =
        EphemerisDataCheck::Of(EphemerisLifetime::GetEphemeridesPath().string());
    EXPECT_TRUE(check.IsComplete);
    // With nothing missing the description is empty, whatever advice is passed in.
    EXPECT_EQ(check.Describe("anything"), "");
    EXPECT_EQ(check.ToString(),
              "EphemerisDataCheck { Directory = " + check.Directory + ", MissingCoreFiles = , IsComplete = True }");
}

TEST(EphemerisDataCheck, NamesOnlyTheFilesThatAreMissing) {
    const auto folder = std::filesystem::temp_directory_path() / "ulzo-partial-ephemerides";
    std::filesystem::create_directories(folder);
    for (const auto& name : EphemerisDataCheck::CoreFiles()) {
        // One byte is enough for a file to count as present, so the check says nothing about
        // whether its content can be read.
        if (name != "semo_18.se1") std::ofstream(folder / name).put('x');
    }
    const EphemerisDataCheck check = EphemerisDataCheck::Of(folder.string());
    // The result is already held in check, so the folder can go before the expectation runs.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(check.MissingCoreFiles, std::vector<std::string>{"semo_18.se1"});
}

TEST(EphemerisLifetime, WarnsWhenTheEnvironmentRedirectsTheLibrary) {
    auto capture = LogCapture::Install();
    // The library gives this variable priority over the path a program sets, which is why its
    // presence deserves a warning.
    setenv("SE_EPHE_PATH", "/somewhere/else", 1);
    const EphemerisDataCheck check = EphemerisLifetime::Initialize();
    unsetenv("SE_EPHE_PATH");
    EphemerisLifetime::Initialize();  // point the library back at the build's folder
    LogCapture::Uninstall();
    // The messages are read after both calls to Initialize. Exactly one warning therefore also
    // shows that the second call, without the variable, stayed silent.
    const auto warnings = capture->Messages(Ulzo::Core::LogLevel::Warning);

    // The data check still reports on the build's own folder, not on the one the variable names.
    EXPECT_TRUE(check.IsComplete);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("/somewhere/else"), std::string::npos);
}

TEST(EphemerisLifetime, ADataFolderWithNonAsciiCharactersIsRead) {
    const auto folder = std::filesystem::temp_directory_path() / "Éphémérides-年-ü";
    std::filesystem::create_directories(folder);
    const auto source = EphemerisLifetime::GetEphemeridesPath();
    // This one file covers the Sun in the year 2000, the only position asked for. Overwriting lets
    // the test run again after a run that left the folder behind.
    std::filesystem::copy_file(source / "sepl_18.se1", folder / "sepl_18.se1",
                               std::filesystem::copy_options::overwrite_existing);
    int32_t returnedFlags = 0;
    // The library keeps its state per thread, so the changed path and the swe_close stay in this
    // thread and the other tests keep their data folder. The join has to come before returnedFlags
    // is read.
    std::thread([&] {
        using Ulzo::EphemerisEngine::Compute;
        Compute::swe_set_ephe_path(folder.string().c_str());
        double values[6] = {};
        char error[Compute::ErrorTextCapacity] = {};
        returnedFlags = Compute::swe_calc_ut_ptr(2451545.0, 0, 2 | 256, values, error);
        Compute::swe_close();
    }).join();
    std::filesystem::remove_all(folder);
    // The library returns the flags it really used. Bit 2 stands for the data files, and on a
    // fallback bit 4, the Moshier ephemeris, takes its place without an error.
    EXPECT_TRUE(returnedFlags & 2) << "the library fell back to its built-in ephemeris";
}

// The build tree keeps the data beside the executable; an installed copy keeps
// it in share/ulzo beside bin/; with neither, the folder named is the first.
TEST(EphemerisLifetime, FindsTheDataBesideTheExecutableOrInTheInstalledLayout) {
    namespace fs = std::filesystem;
    const auto root = fs::temp_directory_path() / "ulzo-ephemerides-lookup";
    fs::remove_all(root);
    const auto bin = root / "bin";
    const auto installed = root / "share" / "ulzo" / "Ephemerides";
    struct Case {
        const char* name;
        bool besideExecutable;
        bool inInstalledLayout;
        fs::path expected;
    };
    const Case cases[] = {
        {"neither", false, false, bin / "Ephemerides"},
        {"installed only", false, true, installed},
        {"beside the executable first", true, true, bin / "Ephemerides"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty tree, because the search depends on which folders exist
        // and one left by the case before would change the answer.
        fs::remove_all(root);
        fs::create_directories(bin);
        if (c.besideExecutable) fs::create_directories(bin / "Ephemerides");
        if (c.inInstalledLayout) fs::create_directories(installed);
        // The folder of the executable is passed in, so the search can be tested without moving a
        // program.
        EXPECT_EQ(EphemerisLifetime::GetEphemeridesPath(bin), c.expected) << c.name;
    }
    fs::remove_all(root);
}
