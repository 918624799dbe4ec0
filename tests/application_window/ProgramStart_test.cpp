/*
 * Starts the application under different conditions on disk and in its options, and checks what
 * the window, the File menu and the dialogs show afterwards. Each case puts its files or options
 * in place before the start that is to find them. A DialogCloser created ahead of that step
 * gathers dialog titles, so an empty list at the end means that no dialog was caught.
 */
#include <QThread>
#include <fstream>

#include "MainWindowTestSupport.h"

TEST_F(MainWindowTest, AWorkspaceNamedOnTheCommandLineOpensOnceStartupHasSettled) {
    Start();
    AddGeocentricStudy();
    const auto file = folder / "Named.ulzo";
    picker->paths.push_back(file.string());
    Action("SaveWorkspaceAsMenuItem")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(file) && !Workspace().IsLocked(); }));
    // Ends the first run, so that the study counted below can have come only from the saved file.
    ulzo.reset();

    auto options = Options();
    options.Arguments = {file.string()};
    ulzo = std::make_unique<Ulzo::ApplicationWindow::UlzoApplication>(std::move(options));
    ulzo->Start();
    EXPECT_EQ(Window().windowTitle(), "Ulzo - New workspace");  // held back until start-up settles
    DialogCloser closer;
    // Start leaves the named file unopened, and this call lets start-up settle. The open completes
    // over later event turns, hence the wait on the title.
    ulzo->App().OnMainWindowLoaded();
    ASSERT_TRUE(WaitUntil([&] { return Window().windowTitle() == "Ulzo - Named"; }));
    EXPECT_EQ(Workspace().StudyViewModels().Count(), 1u);
    EXPECT_TRUE(closer.titles.empty());
}

TEST_F(MainWindowTest, AFirstStartWithoutADataFolderShowsNoError) {
    // Without this the start might find an existing folder and would not be a first one.
    ASSERT_FALSE(std::filesystem::exists(folder));
    DialogCloser closer;
    Start();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(Main().IsDarkTheme());
    EXPECT_TRUE(Action("OpenLocationsMenuItem")->isEnabled());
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
    EXPECT_EQ(closer.titles, (std::vector<std::string>{"Ephemeris Files Missing"}));
    EXPECT_TRUE(Window().isVisible());
    AddGeocentricStudy();
    EXPECT_EQ(Workspace().StudyViewModels().Count(), 1u);
}

// The recent files are read on a worker at start-up; the File menu is built
// from them on the UI thread. Built on the worker, every entry made a Qt
// warning (a child for a parent of another thread), which fails the test.
TEST_F(MainWindowTest, AStartWithRecentFilesListsThemInTheFileMenu) {
    const auto product = folder / "AppData" / "Ulzo";
    std::filesystem::create_directories(product);
    const std::string first = (folder / "First.ulzo").string();
    const std::string second = (folder / "Second.ulzo").string();
    // The temporary stream closes at the end of the statement, so the list is complete on disk
    // before Start.
    std::ofstream(product / "RecentFiles.json")
        << R"([{"FilePath":")" << first << R"("},{"FilePath":")" << second << R"("}])";
    DialogCloser closer;
    Start();
    QMenu* menu = Window().RecentFilesMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), first);
    EXPECT_EQ(menu->actions()[1]->text().toStdString(), second);
    for (QAction* entry : menu->actions()) EXPECT_EQ(entry->thread(), QThread::currentThread());
    EXPECT_TRUE(closer.titles.empty());
}
