/*
 * Starts the whole application under different conditions and checks the window, the workspace and
 * the dialogs that appear. A DialogCloser is made before the step that might open a dialog, and
 * its list of titles then shows whether the start was quiet or reported something.
 */
#include "MainWindowTestSupport.h"

TEST_F(MainWindowTest, AWorkspaceNamedOnTheCommandLineOpensOnceStartupHasSettled) {
    Start();
    AddGeocentricStudy();
    const auto file = folder / "Named.ulzo";
    // Queued before the action is triggered, since the save asks the picker for its path.
    picker->paths.push_back(file.string());
    Action("SaveWorkspaceAsMenuItem")->trigger();
    // The file can exist before the save is over, so the wait also needs the workspace to be
    // unlocked.
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(file) && !Workspace().IsLocked(); }));
    // Ends the first application, so the study counted below can only come from the file.
    ulzo.reset();

    auto options = Options();
    options.Arguments = {file.string()};
    ulzo = std::make_unique<Ulzo::Views::UlzoApplication>(std::move(options));
    ulzo->Start();
    EXPECT_EQ(Window().windowTitle(), "Ulzo - New workspace");  // held back until start-up settles
    DialogCloser closer;
    ulzo->App().OnMainWindowLoaded();
    ASSERT_TRUE(WaitUntil([&] { return Window().windowTitle() == "Ulzo - Named"; }));
    EXPECT_EQ(Workspace().StudyViewModels().Count(), 1u);
    EXPECT_TRUE(closer.titles.empty());
}

TEST_F(MainWindowTest, AFirstStartWithoutADataFolderShowsNoError) {
    ASSERT_FALSE(std::filesystem::exists(folder));
    DialogCloser closer;
    Start();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(Main().IsDarkTheme());
    EXPECT_TRUE(Action("OpenLocationsMenuItem")->isEnabled());
    // Gives a dialog that was merely queued the chance to appear before the list is checked.
    QApplication::processEvents();
    EXPECT_TRUE(closer.titles.empty());
}

TEST_F(MainWindowTest, MissingEphemerisFilesAreReportedAndTheApplicationRunsOn) {
    auto options = Options();
    std::filesystem::create_directories(folder / "Ephemerides");
    options.EphemerisBaseDirectory = folder;  // an empty data folder
    DialogCloser closer;
    Start(std::move(options));
    ASSERT_TRUE(WaitUntil([&] { return !closer.titles.empty(); }));
    // Compares the whole list, so a second dialog would fail the test as well.
    EXPECT_EQ(closer.titles, (std::vector<std::string>{"Ephemeris Files Missing"}));
    EXPECT_TRUE(Window().isVisible());
    AddGeocentricStudy();
    EXPECT_EQ(Workspace().StudyViewModels().Count(), 1u);
}
