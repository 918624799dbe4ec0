// `ulzo events` writes the events list's own texts of the search a study asks for.
#include <gtest/gtest.h>

#include "UlzoProcess.h"
#include "core/Culture.h"
#include "event_lists/EventsText.h"
#include "events/EventSearch.h"
#include "workspace_models/WorkspaceFileReader.h"

namespace {

using UlzoProcess::Fixture;

TEST(EventsCommand, WritesTheListTextsOfTheStudysSearch) {
    const auto ended =
        UlzoProcess::Run({"events", UlzoProcess::Path(Fixture("workspace.ulzo")), "--events",
                          "stations,ingresses,aspects", "--aspects", "0,90", "--orb", "1", "--csv", "-", "--tab", "-"},
                         {{QStringLiteral("LC_ALL"), QStringLiteral("C")}});
    ASSERT_EQ(ended.Status, 0) << ended.Err;

    Ulzo::Services::FileChunkReader reader(Fixture("workspace.ulzo").string());
    const auto document = Ulzo::WorkspaceModels::WorkspaceFileReader::ReadDocument(reader);
    const auto& study = dynamic_cast<const Ulzo::Records::EphemeridesStudy&>(*document->Studies.at(0));
    auto query = Ulzo::Events::QueryForStudy(study);
    query.LunarPhases = false;
    query.AspectAngles = {0, 90};
    query.Orb = 1;
    const auto result = Ulzo::Events::FindEvents(query);
    ASSERT_FALSE(result.Events.empty());
    Ulzo::EventLists::EventListSettings settings;
    settings.TimeZoneId = study.Location->TimeZoneId;
    const auto culture = Ulzo::Core::Culture::FromLocale("C");
    const Ulzo::EventLists::EventCells cells(settings, culture.DecimalSeparator);
    EXPECT_EQ(ended.Out, Ulzo::EventLists::EventsCsv(cells, result.Events) +
                             Ulzo::EventLists::EventsTabText(cells, result.Events, culture));

    // The copy is the list's cells whatever the CSV's form.
    const auto semicolons = UlzoProcess::Run(
        {"events", UlzoProcess::Path(Fixture("workspace.ulzo")), "--events", "stations,ingresses,aspects", "--aspects",
         "0,90", "--orb", "1", "--decimal-comma", "--csv", "-", "--tab", "-"},
        {{QStringLiteral("LC_ALL"), QStringLiteral("C")}});
    ASSERT_EQ(semicolons.Status, 0) << semicolons.Err;
    EXPECT_EQ(semicolons.Out,
              Ulzo::EventLists::EventsCsv(cells, result.Events, Ulzo::Records::CsvDialect::SemicolonDecimalComma) +
                  Ulzo::EventLists::EventsTabText(cells, result.Events, culture));
}

}  // namespace
