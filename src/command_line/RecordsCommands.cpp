/*
 * Carries out two commands that run studies and write their records: one takes the studies from a
 * workspace file, the other makes a single study from options. Both read their output options
 * before the EngineSession is made, then pass the studies to RunStudiesTo. A save comes last,
 * because a study holds its new records only once its run has ended.
 */
#include "command_line/CommandParser.h"
#include "command_line/Commands.h"
#include "command_line/EngineSession.h"
#include "command_line/StudyRun.h"
#include "command_line/TableStudy.h"
#include "command_line/WorkspaceStudies.h"
#include "failure_reporting/ExceptionMessage.h"

namespace Ulzo::CommandLine {

namespace {

// Turns whatever the save throws into a CommandLineError with that exception's message. The output
// files are already in place by then, so a failed save does not take them away.
void SaveRecords(WorkspaceFile& file, HeadlessWorkspace& workspace, const QString& path) {
    try {
        file.SaveWorkspace(path.toStdString(), workspace);
    } catch (...) {
        throw CommandLineError(FailureReporting::ExceptionMessage(std::current_exception()));
    }
}

}  // namespace

int RunCommand(const QStringList& arguments) {
    CommandParser parser(QStringLiteral("run"), QStringLiteral("WORKSPACE [options]"),
                         QStringLiteral("Runs the studies of a workspace file and writes their records as the "
                                        "window exports and copies them."));
    AddWorkspaceArguments(parser, QStringLiteral("Runs"));
    parser.AddOutputOptions(true);
    parser.Add(QStringLiteral("save"),
               QStringLiteral("Writes the records into the workspace file, as the window's Save does."));
    if (!parser.Parse(arguments)) return 0;
    const QString path = parser.SinglePositional(QStringLiteral("workspace file"));
    const auto targets = parser.Targets();
    const bool save = parser.IsSet(QStringLiteral("save"));

    EngineSession engine;
    WorkspaceFile file;
    const auto workspace = ReadWorkspaceFile(file, path);
    std::vector<StudyToWrite> studies;
    for (auto* study : ChosenStudies(*workspace, parser, path))
        studies.push_back({study, EntryOf(*workspace, study).DataGridLayout()});
    // `save` doubles as keepRecords: without it the records are streamed out and dropped, so the
    // studies do not take up this run's records.
    RunStudiesTo(studies, targets, parser.Choices(), save);
    if (save) SaveRecords(file, *workspace, path);
    return 0;
}

int TableCommand(const QStringList& arguments) {
    CommandParser parser(QStringLiteral("table"), QStringLiteral("--bodies LIST --start DATE --end DATE [options]"),
                         QStringLiteral("Makes a study from the options below instead of a workspace file, runs it "
                                        "and writes its records as `ulzo run` does."));
    AddStudyOptions(parser);
    parser.AddOutputOptions(true);
    parser.Add(QStringLiteral("save"),
               QStringLiteral("Also writes a workspace file holding the study and its records."),
               QStringLiteral("FILE"));
    if (!parser.Parse(arguments)) return 0;
    if (!parser.Positional().isEmpty())
        parser.Fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.Positional().front()));
    const auto study = StudyFromOptions(parser);
    const auto targets = parser.Targets();
    const QString savePath = parser.Value(QStringLiteral("save"));
    // From here on an empty savePath means that no save was asked for, so an empty --save has to
    // be refused first.
    if (parser.IsSet(QStringLiteral("save")) && savePath.isEmpty()) parser.Fail(QStringLiteral("--save names no file"));

    EngineSession engine;
    // The layout is null because a study made from options has no stored grid to take one from.
    RunStudiesTo({{study.get(), nullptr}}, targets, parser.Choices(), !savePath.isEmpty());
    if (!savePath.isEmpty()) {
        WorkspaceFile file;
        auto workspace = file.NewWorkspace();
        workspace->Studies.push_back(std::make_shared<HeadlessStudy>(study));
        SaveRecords(file, *workspace, savePath);
    }
    return 0;
}

}  // namespace Ulzo::CommandLine
