#include "chart_command/ChartCommand.h"

#include <QFont>
#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>

#include "chart_command/ChartRequest.h"
#include "chart_command/StudyChartScene.h"
#include "command_line/CommandParser.h"
#include "command_line/EngineSession.h"
#include "command_line/Interruption.h"
#include "command_line/Progress.h"
#include "command_line/StudyRun.h"
#include "command_line/WorkspaceStudies.h"
#include "event_lists/EventChoices.h"
#include "events/EventQuery.h"

namespace Ulzo::ChartCommand {

namespace {

using CommandLine::CommandParser;
using CommandLine::HeadlessStudy;
using CommandLine::HeadlessWorkspace;

// The one study to draw: the one --study names, or the file's only one.
const HeadlessStudy& ChartedStudy(const HeadlessWorkspace& workspace, const CommandParser& parser,
                                  const QString& path) {
    if (parser.Values(QStringLiteral("study")).size() > 1) parser.Fail(QStringLiteral("--study names one study"));
    const auto chosen = CommandLine::ChosenStudies(workspace, parser, path);
    if (chosen.size() > 1)
        parser.Fail(
            QStringLiteral("\"%1\" holds %2 studies; name the one to draw with --study").arg(path).arg(chosen.size()));
    return CommandLine::EntryOf(workspace, chosen.front());
}

// The records the window would chart: those saved with the study, as after
// an open, or else a run's.
const std::vector<Records::Record>& RecordsToChart(Records::EphemeridesStudy& study) {
    if (!study.Records.empty()) return study.Records;
    CommandLine::Interruption interruption;
    const CommandLine::Progress progress;
    CommandLine::RunStudy(study, {}, true, interruption, progress);
    return study.Records;
}

// The events the Events tab shows of what the file kept: none when they were
// found for other settings than the study's.
std::vector<Events::Event> SavedEvents(const HeadlessStudy& entry, const Records::EphemeridesStudy& study) {
    const auto found = entry.SavedEvents().Found;
    if (!found) return {};
    try {
        const auto query = EventLists::WithChoices(Events::QueryForStudy(study), EventLists::ChoicesOf(found->Query));
        if (EventLists::SameFrame(found->Query, query)) return found->Result.Events;
    } catch (const std::exception&) {
        // A study without a location cannot have found them.
    }
    return {};
}

// Each file written beside its target and put in place once whole.
void Write(const ChartViews::ChartScene& scene, const ChartRequest& request) {
    for (const ChartTarget& target : request.Targets) {
        QSaveFile file(target.Path);
        if (!file.open(QIODevice::WriteOnly) || !ChartViews::WriteChart(scene, request.Size, target.Format, file) ||
            !file.commit())
            throw CommandLine::CommandLineError(
                QStringLiteral("ulzo chart: the chart could not be written to \"%1\"; check that the folder exists "
                               "and that you may write there")
                    .arg(target.Path)
                    .toStdString());
    }
}

int Run(const QStringList& arguments) {
    CommandParser parser(QStringLiteral("chart"),
                         QStringLiteral("WORKSPACE (--png FILE | --svg FILE | --pdf FILE) [options]"),
                         QStringLiteral("Draws a study's Chart tab, with its reference lines and the events its Events "
                                        "tab saved, from the records saved with it or else from a run of it."));
    parser.Parser().addPositionalArgument(QStringLiteral("WORKSPACE"), QStringLiteral("A .ulzo workspace file."));
    parser.Add(QStringLiteral("study"),
               QStringLiteral("Draws the study of that name (needed when the workspace holds more than one)."),
               QStringLiteral("NAME"));
    AddChartOptions(parser);
    if (!parser.Parse(arguments)) return 0;
    const QString path = parser.SinglePositional(QStringLiteral("workspace file"));
    const ChartRequest request = ReadChartRequest(parser);

    CommandLine::EngineSession engine;
    CommandLine::WorkspaceFile file;
    const auto workspace = CommandLine::ReadWorkspaceFile(file, path);
    const HeadlessStudy& entry = ChartedStudy(*workspace, parser, path);
    auto& study = dynamic_cast<Records::EphemeridesStudy&>(*entry.Study);
    const auto& records = RecordsToChart(study);
    Write(StudyChartScene(study, records, SavedEvents(entry, study), request), request);
    return 0;
}

QtMessageHandler passOn = nullptr;

// A pipeline's standard error carries its errors alone: where no session
// set a runtime folder (a cron job, a container), Qt says so as it starts
// the platform, and goes on with one of its own.
void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (passOn) passOn(type, context, message);
}

// Fonts and painting need a QGuiApplication; without a display it draws on
// the offscreen platform, in the window's own font.
std::unique_ptr<QCoreApplication> DrawingApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    passOn = qInstallMessageHandler(DropRuntimeFolderNotice);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    QFont font(QStringLiteral("Inter"));
    font.setPointSizeF(QGuiApplication::font().pointSizeF());
    QGuiApplication::setFont(font);
    return application;
}

const CommandLine::Subcommand Chart{"chart", "draws a study's chart to a PNG, SVG or PDF file", Run,
                                    DrawingApplication};

}  // namespace

const CommandLine::Subcommand& ChartSubcommand() { return Chart; }

}  // namespace Ulzo::ChartCommand
