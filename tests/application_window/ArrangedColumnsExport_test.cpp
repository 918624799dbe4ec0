// `ulzo run` writes the window's own export of a study whose grid columns the
// user moved and hid: the layout stored in the workspace decides both.
#include <QProcess>

#include "CommaLocale.h"
#include "MainWindowTestSupport.h"
#include "study_kind_views/StudyViewHost.h"

namespace {

using Ulzo::StudyKindViews::EphemeridesStudyView;

TEST_F(MainWindowTest, RunWritesTheWindowsExportOfMovedAndHiddenColumns) {
    // The saved records' numbers have a decimal comma; the run's take the
    // one of its locale.
    const CommaLocale comma;
    if (!comma.Available()) GTEST_SKIP() << "localedef could not compile a locale";
    const std::string fixture = ULZO_ARRANGED_COLUMNS_FIXTURE;
    Start();
    picker->paths.push_back(fixture);
    Action("OpenWorkspaceMenuItem")->trigger();
    auto* host = Window().StudyContentControl();
    EphemeridesStudyView* view = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        view = qobject_cast<EphemeridesStudyView*>(host->CurrentView());
        return view && !Workspace().IsLocked() && view->isVisible() && view->viewModel()->IsRunComplete();
    }));
    const std::string window = ExportRecordsThroughTheMenu(*view, "window.csv");
    // Mercury's longitude dragged beside the date, the Sun's distance hidden.
    ASSERT_EQ(window.rfind("\"Date Time\",\"Mercury Longitude\",\"Sun Longitude\",\"Sun Sign\",\"Sun Latitude\","
                           "\"Sun Speed\",",
                           0),
              0u)
        << window.substr(0, 300);

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : comma.Environment()) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(ULZO_EXECUTABLE),
              {QStringLiteral("run"), QString::fromStdString(fixture), QStringLiteral("--csv"), QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(120'000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_EQ(run.readAllStandardOutput().toStdString(), window);
}

}  // namespace
