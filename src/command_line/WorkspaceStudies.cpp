/*
 * Carries a command from its arguments to the studies it works on: the file is read into a
 * HeadlessWorkspace, --study picks studies from it, and EntryOf leads from a picked study back to
 * its stored entry. The picked studies are raw pointers into the workspace, which must outlive
 * them.
 */
#include "command_line/WorkspaceStudies.h"

#include <algorithm>

#include "command_line/CommandParser.h"
#include "failure_reporting/ExceptionMessage.h"

namespace Ulzo::CommandLine {

void AddWorkspaceArguments(CommandParser& parser, const QString& verb) {
    parser.Parser().addPositionalArgument(QStringLiteral("WORKSPACE"), QStringLiteral("A .ulzo workspace file."));
    parser.Add(QStringLiteral("study"),
               verb + QStringLiteral(" the study of that name; may be given more than once (all studies by default)."),
               QStringLiteral("NAME"));
}

std::shared_ptr<HeadlessWorkspace> ReadWorkspaceFile(WorkspaceFile& file, const QString& path) {
    try {
        return file.Read(path.toStdString());
    } catch (...) {
        // Whatever was thrown leaves as one type, with just its message kept.
        throw CommandLineError(FailureReporting::ExceptionMessage(std::current_exception()));
    }
}

std::vector<Ulzo::Records::EphemeridesStudy*> ChosenStudies(const HeadlessWorkspace& workspace,
                                                            const CommandParser& parser, const QString& path) {
    std::vector<Ulzo::Records::EphemeridesStudy*> all;
    // Entries whose study is of another kind are passed over, so naming one with --study fails
    // like an unknown name.
    for (const auto& entry : workspace.Studies)
        if (auto* study = dynamic_cast<Ulzo::Records::EphemeridesStudy*>(entry->Study.get())) all.push_back(study);
    if (!parser.IsSet(QStringLiteral("study"))) {
        if (all.empty()) parser.Fail(QStringLiteral("\"%1\" holds no study to run").arg(path));
        return all;
    }
    std::vector<Ulzo::Records::EphemeridesStudy*> chosen;
    // The result follows the order of the names given: B then A yields B, A, and a repeated name
    // yields its study twice. Among studies sharing a name, the first is taken.
    for (const QString& name : parser.Values(QStringLiteral("study"))) {
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](auto* study) { return QString::fromStdString(study->Name()) == name; });
        if (found == all.end())
            parser.Fail(QStringLiteral("--study names \"%1\", which is no study of \"%2\"").arg(name, path));
        // Relies on Fail not returning, since `found` would otherwise be the end iterator.
        chosen.push_back(*found);
    }
    return chosen;
}

const HeadlessStudy& EntryOf(const HeadlessWorkspace& workspace, const Ulzo::Records::Study* study) {
    // Matches by address, not name, so `study` must come from this very workspace.
    return **std::find_if(workspace.Studies.begin(), workspace.Studies.end(),
                          [&](const auto& entry) { return entry->Study.get() == study; });
}

}  // namespace Ulzo::CommandLine
