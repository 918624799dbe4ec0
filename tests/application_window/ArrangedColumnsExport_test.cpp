// `ulzo run` writes the window's own export of a study whose grid columns the
// user moved and hid: the layout stored in the workspace decides both, and
// without one the user's default layout of the study's kind.
#include <QProcess>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CommaLocale.h"
#include "MainWindowTestSupport.h"
#include "study_kind_views/StudyViewHost.h"

namespace {

using Ulzo::StudyKindViews::EphemeridesStudyView;

// Mercury's longitude dragged beside the date, the Sun's distance hidden.
constexpr const char* ArrangedTitles =
    "\"Date Time\",\"Mercury Longitude\",\"Sun Longitude\",\"Sun Sign\",\"Sun Latitude\",\"Sun Speed\",";

class ArrangedColumnsExport : public MainWindowTest {
protected:
    // The window's export of the workspace's study, and `ulzo run`'s CSV of
    // it over the same data folder.
    void ExpectTheRunWritesTheWindowsExport(const std::string& workspace) {
        // The saved records' numbers have a decimal comma; the run's take the
        // one of its locale.
        const CommaLocale comma;
        if (!comma.Available()) GTEST_SKIP() << "localedef could not compile a locale";
        Start();
        picker->paths.push_back(workspace);
        Action("OpenWorkspaceMenuItem")->trigger();
        auto* host = Window().StudyContentControl();
        EphemeridesStudyView* view = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            view = qobject_cast<EphemeridesStudyView*>(host->CurrentView());
            return view && !Workspace().IsLocked() && view->isVisible() && view->viewModel()->IsRunComplete();
        }));
        const std::string window = ExportRecordsThroughTheMenu(*view, "window.csv");
        ASSERT_EQ(window.rfind(ArrangedTitles, 0), 0u) << window.substr(0, 300);

        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : comma.Environment()) {
            if (value.isEmpty())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((folder / "AppData").string()));
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(ULZO_EXECUTABLE),
                  {QStringLiteral("run"), QString::fromStdString(workspace), QStringLiteral("--csv"), QStringLiteral("-")});
        ASSERT_TRUE(run.waitForFinished(120'000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        EXPECT_EQ(run.readAllStandardOutput().toStdString(), window);
    }
};

TEST_F(ArrangedColumnsExport, RunWritesTheWindowsExportOfMovedAndHiddenColumns) {
    ExpectTheRunWritesTheWindowsExport(ULZO_ARRANGED_COLUMNS_FIXTURE);
}

// The fixture's layout made the user's default for geocentric studies, and the
// workspace without a layout of its own.
TEST_F(ArrangedColumnsExport, RunWritesTheWindowsExportOfTheKindsDefaultLayout) {
    nlohmann::json document;
    std::ifstream(ULZO_ARRANGED_COLUMNS_FIXTURE) >> document;
    const nlohmann::json layout = document["StudyLayouts"].begin().value();
    document.erase("StudyLayouts");
    std::filesystem::create_directories(folder / "AppData" / "Ulzo");
    std::ofstream(folder / "AppData" / "Ulzo" / "GeocentricEphemeridesDataGridLayout.json") << layout.dump(2);
    const auto workspace = folder / "no-layout.ulzo";
    std::ofstream(workspace) << document.dump(2);
    ExpectTheRunWritesTheWindowsExport(workspace.string());
}

}  // namespace
