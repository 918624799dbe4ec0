/*
 * Carries out the events subcommand: it builds a query from each chosen study, lets the options
 * override it, searches, and lays the events out as text for each target. The positional argument
 * and the targets are read before the engine is started, so a fault in them is told without that
 * work. The studies are searched one after another and their texts gathered in memory. Nothing is
 * written until the last search has ended, so a fault or a cancellation before that leaves no
 * partial output.
 */
#include <algorithm>
#include <future>

#include "command_line/CommandParser.h"
#include "command_line/Commands.h"
#include "command_line/EngineSession.h"
#include "command_line/Interruption.h"
#include "command_line/OutputTargets.h"
#include "command_line/Progress.h"
#include "command_line/WorkspaceStudies.h"
#include "core/Culture.h"
#include "event_lists/EventsText.h"
#include "event_lists/ListedEvents.h"
#include "events/EventSearch.h"

namespace Ulzo::CommandLine {

namespace {

// Which events to look for, as the list of their names on the command line.
void ApplyEventChoice(const CommandParser& parser, Events::EventQuery& query) {
    // Each option replaces what the query already holds; one that is not given leaves the study's
    // own choice as it is.
    if (parser.IsSet(QStringLiteral("events"))) {
        // Pairs each name with the flag it sets. A new kind also needs its name in the message
        // below and in the option's help.
        const std::pair<const char*, bool Events::EventQuery::*> kinds[] = {
            {"stations", &Events::EventQuery::Stations},
            {"shadows", &Events::EventQuery::Shadows},
            {"ingresses", &Events::EventQuery::Ingresses},
            {"aspects", &Events::EventQuery::Aspects},
            {"lunar-phases", &Events::EventQuery::LunarPhases},
            {"declination-zero", &Events::EventQuery::DeclinationZero},
            {"out-of-bounds", &Events::EventQuery::OutOfBounds}};
        // Cleared first so that "--events stations" finds stations alone, and a list of nothing
        // but commas finds none of these kinds.
        for (const auto& [name, member] : kinds) query.*member = false;
        for (const QString& name : parser.List(QStringLiteral("events"))) {
            const auto found = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& kind) {
                return name.compare(QLatin1String(kind.first), Qt::CaseInsensitive) == 0;
            });
            if (found == std::end(kinds))
                parser.Fail(QStringLiteral("--events takes stations, shadows, ingresses, aspects, lunar-phases, "
                                           "declination-zero or out-of-bounds, not \"%1\"")
                                .arg(name));
            query.*(found->second) = true;
        }
    }
    if (parser.IsSet(QStringLiteral("aspects"))) {
        query.AspectAngles.clear();
        for (const QString& text : parser.List(QStringLiteral("aspects"))) {
            bool ok = false;
            const double angle = text.toDouble(&ok);
            const auto& offered = Events::AvailableAspectAngles;
            // Comparing doubles for equality works here because whole degrees are exact: "60" and
            // "60.0" both match an offered 60, while "59.9" is refused. The angles in the message
            // are fixed text and have to be kept in step with the offered ones.
            if (!ok || std::find(std::begin(offered), std::end(offered), angle) == std::end(offered))
                parser.Fail(QStringLiteral("--aspects takes angles of 0, 30, 45, 60, 72, 90, 120, 135, 144, 150 "
                                           "and 180, not \"%1\"")
                                .arg(text));
            query.AspectAngles.push_back(angle);
        }
    }
    // Both ends count, so 0 and 15 are accepted.
    if (parser.IsSet(QStringLiteral("orb"))) query.Orb = parser.Number(QStringLiteral("orb"), 0, 15);
}

// Makes a blocking call of a search that reports through a callback: the callback fills the
// promise and this function waits on its future.
Events::EventResult Search(const Events::EventQuery& query, const std::string& name, Interruption& interruption,
                           const Progress& progress) {
    // Shared with the callback, which may still be called after this function has been left by an
    // exception; a promise on the stack would be gone by then.
    auto ended = std::make_shared<std::promise<Events::EventResult>>();
    std::future<Events::EventResult> end = ended->get_future();
    Events::StartEventSearch(query, progress.For(name), interruption.Token(),
                             [ended](Events::EventResult result, std::exception_ptr error) {
                                 // An error is stored in the future, so that it reaches the thread
                                 // that waits instead of staying where the search ran.
                                 if (error)
                                     ended->set_exception(error);
                                 else
                                     ended->set_value(std::move(result));
                             });
    // When this throws, the study is not marked as done below.
    Events::EventResult result = interruption.Await(end);
    progress.Done(name);
    return result;
}

}  // namespace

int EventsCommand(const QStringList& arguments) {
    CommandParser parser(QStringLiteral("events"), QStringLiteral("WORKSPACE [options]"),
                         QStringLiteral("Finds the events of the studies of a workspace file (their bodies, frame "
                                        "and dates) and writes them as the events list exports and copies them."));
    AddWorkspaceArguments(parser, QStringLiteral("Searches"));
    parser.Add(QStringLiteral("events"),
               QStringLiteral("The events to find, separated by commas: stations, shadows, ingresses, aspects, "
                              "lunar-phases, declination-zero, out-of-bounds (by default stations, ingresses, "
                              "aspects and lunar phases)."),
               QStringLiteral("LIST"));
    parser.Add(QStringLiteral("aspects"),
               QStringLiteral("The aspect angles, separated by commas (0,60,90,120,180 by default)."),
               QStringLiteral("LIST"));
    parser.Add(QStringLiteral("orb"), QStringLiteral("Degrees either side of an exact aspect (0 by default)."),
               QStringLiteral("DEGREES"));
    parser.AddOutputOptions(false);
    // Parse has already printed the help, so this is a success.
    if (!parser.Parse(arguments)) return 0;
    const QString path = parser.SinglePositional(QStringLiteral("workspace file"));
    const auto targets = parser.Targets();

    // Declared before the workspace and the searches' objects, so it is destroyed after them.
    EngineSession engine;
    WorkspaceFile file;
    const auto workspace = ReadWorkspaceFile(file, path);
    const auto studies = ChosenStudies(*workspace, parser, path);
    // One text for each target, under the same index, to which every study adds its part.
    std::vector<std::string> texts(targets.size());
    Interruption interruption;
    const Progress progress;
    for (auto* study : studies) {
        Events::EventQuery query;
        try {
            query = Events::QueryForStudy(*study);
        } catch (const std::exception& error) {
            // Fail puts "ulzo events: " before the study's own message and ends the whole command,
            // even when other studies are still to be searched.
            parser.Fail(QString::fromStdString(error.what()));
        }
        // Has to follow QueryForStudy, which would otherwise overwrite the options.
        ApplyEventChoice(parser, query);
        const Events::EventResult result = Search(query, study->Name(), interruption, progress);
        const EventLists::EventCells cells(EventLists::ListSettingsOf(*study),
                                           Core::Culture::Current()->DecimalSeparator);
        const auto columns = EventLists::ListedColumns(result, query);
        const auto rows = EventLists::ListedEvents(result);
        // Two studies with --csv and --tab give two texts, each holding both studies in turn.
        // Whatever is not Tab is CSV here, because --markdown was not declared for this
        // subcommand.
        for (size_t i = 0; i < targets.size(); ++i)
            texts[i] += targets[i].Form == OutputForm::Tab
                            ? EventLists::EventsTabText(cells, columns, rows, *Core::Culture::Current())
                            : EventLists::EventsCsv(cells, columns, rows, parser.Choices().Dialect);
    }
    std::vector<std::string> paths;
    for (const auto& target : targets) paths.push_back(target.Path);
    WriteToTargets(paths, [&](const std::vector<std::ostream*>& streams) {
        // Relies on the streams coming in the order of `paths`, which is that of `texts`.
        for (size_t i = 0; i < streams.size(); ++i) *streams[i] << texts[i];
    });
    return 0;
}

}  // namespace Ulzo::CommandLine
