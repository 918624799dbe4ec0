// `ulzo events` writes the events list's own texts of the search a study asks for.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "UlzoProcess.h"
#include "core/Culture.h"
#include "event_lists/EventsText.h"
#include "event_lists/ListedEvents.h"
#include "events/EventSearch.h"
#include "workspace_models/WorkspaceFileReader.h"

namespace {

using UlzoProcess::Fixture;

const std::map<QString, QString> CLocale{{QStringLiteral("LC_ALL"), QStringLiteral("C")}};

// The list's CSV, then its copied text, of the first study of a workspace
// searched with `query` made from it.
template <typename Choose>
std::string ListTexts(const std::filesystem::path& workspace, Choose choose,
                      Ulzo::Records::CsvDialect dialect = Ulzo::Records::CsvDialect::Comma) {
    Ulzo::Services::FileChunkReader reader(workspace.string());
    const auto document = Ulzo::WorkspaceModels::WorkspaceFileReader::ReadDocument(reader);
    const auto& study = dynamic_cast<const Ulzo::Records::EphemeridesStudy&>(*document->Studies.at(0));
    auto query = Ulzo::Events::QueryForStudy(study);
    choose(query);
    const auto result = Ulzo::Events::FindEvents(query);
    EXPECT_FALSE(result.Events.empty());
    const auto culture = Ulzo::Core::Culture::FromLocale("C");
    const Ulzo::EventLists::EventCells cells(Ulzo::EventLists::ListSettingsOf(study), culture.DecimalSeparator);
    const auto rows = Ulzo::EventLists::ListedEvents(result);
    const auto columns = Ulzo::EventLists::ListedColumns(result, query);
    return Ulzo::EventLists::EventsCsv(cells, columns, rows, dialect) +
           Ulzo::EventLists::EventsTabText(cells, columns, rows, culture);
}

TEST(EventsCommand, WritesTheListTextsOfTheStudysSearch) {
    const auto choose = [](Ulzo::Events::EventQuery& query) {
        query.LunarPhases = false;
        query.AspectAngles = {0, 90};
        query.Orb = 1;
    };
    const QStringList search{"events", UlzoProcess::Path(Fixture("workspace.ulzo")), "--events",
                             "stations,ingresses,aspects", "--aspects", "0,90", "--orb", "1"};
    const auto ended = UlzoProcess::Run(search + QStringList{"--csv", "-", "--tab", "-"}, CLocale);
    ASSERT_EQ(ended.Status, 0) << ended.Err;
    EXPECT_EQ(ended.Out, ListTexts(Fixture("workspace.ulzo"), choose));

    // The copy is the list's cells whatever the CSV's form.
    const auto semicolons =
        UlzoProcess::Run(search + QStringList{"--decimal-comma", "--csv", "-", "--tab", "-"}, CLocale);
    ASSERT_EQ(semicolons.Status, 0) << semicolons.Err;
    EXPECT_EQ(semicolons.Out,
              ListTexts(Fixture("workspace.ulzo"), choose, Ulzo::Records::CsvDialect::SemicolonDecimalComma));
}

// A study on civil UTC lists its events in UTC, not in its location's zone,
// and Mercury's spring retrograde as a row with its shadow dates.
TEST(EventsCommand, WritesTheSpansWithTheirShadowsOnTheStudysClock) {
    TempFolder scratch;
    const auto workspace = scratch.Path() / "mercury.ulzo";
    const auto table =
        UlzoProcess::Run({"table", "--bodies", "Mercury", "--latitude", "40.71278", "--longitude", "-74.00597",
                          "--time-zone", "America/New_York", "--time-scale", "utc", "--start", "2024-01-01", "--end",
                          "2024-07-01", "--save", UlzoProcess::Path(workspace)},
                         CLocale);
    ASSERT_EQ(table.Status, 0) << table.Err;
    const auto ended = UlzoProcess::Run(
        {"events", UlzoProcess::Path(workspace), "--events", "stations,shadows", "--csv", "-", "--tab", "-"}, CLocale);
    ASSERT_EQ(ended.Status, 0) << ended.Err;
    EXPECT_EQ(ended.Out, ListTexts(workspace, [](Ulzo::Events::EventQuery& query) {
                  query.Ingresses = query.Aspects = query.LunarPhases = false;
                  query.Shadows = true;
              }));
    // Stationary retrograde on April 1 at 22:14 UTC (18:14 in New York).
    EXPECT_NE(ended.Out.find("\"Apr 01, 2024 22:14"), std::string::npos) << ended.Out;
    EXPECT_NE(ended.Out.find("\"Retrograde\""), std::string::npos);
    EXPECT_NE(ended.Out.find("\"Ends\",\"Pre-shadow\",\"Post-shadow\""), std::string::npos);
}

}  // namespace
