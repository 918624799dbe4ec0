// Retrograde spans as rows of the events list: where they sit among the
// events, the columns they bring, their cells, and how the list's sort,
// filter and texts treat them.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "CollectionModelChanges.h"
#include "EventListFixtures.h"
#include "event_lists/EventsFilterModel.h"
#include "event_lists/EventsText.h"
#include "event_lists/ListedEvents.h"

using namespace EventListFixtures;
using namespace Ulzo::EventLists;
using Ulzo::Events::EventKind;
using Ulzo::Events::EventResult;
using Ulzo::Events::RetrogradeSpan;
using Ulzo::Events::StationMotion;

namespace {

// Mercury turns retrograde on December 13 and direct on January 1, inside
// the new year's list; its shadow reaches from December 1 to January 20.
EventResult MercuryTurning(bool shadows) {
    // The retrograde station goes in front because December 13 is before the list's first event,
    // which keeps the events in time order. It moves the others down by one, so Mercury's direct
    // station, row 2 of the new year's list, is Events[3] below.
    EventResult result;
    result.Events = NewYearList();
    const Ulzo::Events::Event retrograde =
        Station(Instant(2023, 12, 13, 7, 8, 50), 2, StationMotion::Retrograde, 278.1933333);
    result.Events.insert(result.Events.begin(), retrograde);
    RetrogradeSpan span;
    span.Body = 2;
    // The span's dates and positions are copied from the two stations rather than written out
    // again, so they are equal to the last bit and the tests can compare them exactly.
    span.RetrogradeJulianDayUt = retrograde.JulianDayUt;
    span.DirectJulianDayUt = result.Events[3].JulianDayUt;
    span.RetrogradePosition = retrograde.Position;
    span.DirectPosition = result.Events[3].Position;
    if (shadows) {
        span.PreShadowJulianDayUt = Instant(2023, 12, 1, 20, 2, 11);
        span.PostShadowJulianDayUt = Instant(2024, 1, 20, 1, 45, 33);
    }
    result.RetrogradeSpans = {span};
    return result;
}

// Stands for what was searched for. The columns depend on this as well as on the result, so each
// test passes the same shadows choice to both when the result has a span.
Ulzo::Events::EventKinds Searched(bool shadows) {
    Ulzo::Events::EventKinds kinds;
    kinds.Shadows = shadows;
    return kinds;
}

}  // namespace

TEST(RetrogradeSpanRowsTest, ASpanIsARowRightAfterItsRetrogradeStation) {
    const std::vector<Ulzo::Events::Event> rows = ListedEvents(MercuryTurning(true));
    std::vector<EventKind> kinds;
    for (const auto& row : rows) kinds.push_back(row.Kind);
    // Five events and one span make six rows. The span starts at the same instant as its station,
    // so time alone would not settle which of the two comes first.
    EXPECT_EQ(kinds, (std::vector{EventKind::Station, EventKind::RetrogradeSpan, EventKind::Ingress, EventKind::Aspect,
                                  EventKind::Station, EventKind::Ingress}));
    EXPECT_EQ(rows[1].JulianDayUt, rows[0].JulianDayUt);
    // The span's own row moves the direct station down once more, from Events[3] to row 4.
    EXPECT_EQ(rows[1].EndJulianDayUt, rows[4].JulianDayUt);
    EXPECT_EQ(rows[1].Body, 2);
}

TEST(RetrogradeSpanRowsTest, OnlyAListWithSpansHasTheirColumns) {
    using C = EventColumn;
    const std::vector<C> fixed{C::DateTime, C::Body, C::Event, C::Position, C::Speed};
    EventResult noSpans;
    noSpans.Events = NewYearList();
    // Shadows were searched for, but with no span to fill them neither the end nor the shadow
    // columns appear.
    EXPECT_EQ(ListedColumns(noSpans, Searched(true)), fixed) << "the list and its texts stay as they were";
    std::vector<C> withEnd = fixed;
    // The new columns are added after the five fixed ones, so the numbers of the fixed columns
    // stay the same with or without spans.
    withEnd.push_back(C::Ends);
    EXPECT_EQ(ListedColumns(MercuryTurning(false), Searched(false)), withEnd);
    std::vector<C> withShadows = withEnd;
    withShadows.insert(withShadows.end(), {C::PreShadow, C::PostShadow});
    EXPECT_EQ(ListedColumns(MercuryTurning(true), Searched(true)), withShadows);
}

TEST(RetrogradeSpanRowsTest, CsvAndCopyShowTheSpanWithItsDatesInTheStudysZone) {
    const InvariantCulture culture;
    const EventResult result = MercuryTurning(true);
    EventsTableModel source(InZone("Asia/Tokyo"));
    QAbstractItemModelTester tester(&source, QAbstractItemModelTester::FailureReportingMode::Warning);
    collection_model_changes::SignalLog log(source);
    // Rows and columns are handed over in one call, so a view never sees new rows under the old
    // columns. All eight columns are present here, which makes the post-shadow column number 7.
    source.SetEvents(ListedEvents(result), ListedColumns(result, Searched(true)));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"reset"}) << "new columns come with the rows, in one reset";
    EXPECT_EQ(source.headerData(7, Qt::Horizontal).toString(), QStringLiteral("Post-shadow"));

    // A cell with nothing to say is written as an empty quoted field, so each line has eight
    // fields: the span has no speed, and the events have no end or shadows. Tokyo's 9 hours can
    // move a date to the next day: the shadow that begins on December 1 at 20:02:11 reads December
    // 2, 05:02:11.
    EXPECT_EQ(EventsCsv(source),
              "\"Date Time\",\"Body\",\"Event\",\"Position\",\"Speed\",\"Ends\",\"Pre-shadow\",\"Post-shadow\"\r\n"
              "\"Dec 13, 2023 16:08:50\",\"Mercury\",\"Stationary retrograde\",\"278.19333\",\"0.00000\",\"\",\"\","
              "\"\"\r\n"
              "\"Dec 13, 2023 16:08:50\",\"Mercury\",\"Retrograde\",\"278.19333\",\"\",\"Jan 01, 2024 12:08:44\","
              "\"Dec 02, 2023 05:02:11\",\"Jan 20, 2024 10:45:33\"\r\n"
              "\"Dec 22, 2023 12:27:19\",\"Sun\",\"Enters Capricorn\",\"270.00000\",\"1.01893\",\"\",\"\",\"\"\r\n"
              "\"Jan 01, 2024 07:10:05\",\"Moon - Mars\",\"Square exact\",\"171.23456\",\"12.75000\",\"\",\"\",\"\"\r\n"
              "\"Jan 01, 2024 12:08:44\",\"Mercury\",\"Stationary direct\",\"262.08333\",\"0.00000\",\"\",\"\",\"\"\r\n"
              "\"Jan 04, 2024 23:58:02\",\"Mars\",\"Enters Capricorn\",\"270.00000\",\"0.75340\",\"\",\"\",\"\"\r\n");

    // Filtered to spans and copied: the same columns, the span alone.
    EventsFilterModel filter(source);
    filter.SetKinds(std::set{EventKind::RetrogradeSpan});
    // The span's empty speed leaves two tabs in a row, which keeps the end and shadow dates under
    // their headers.
    EXPECT_EQ(EventsTabText(filter),
              "Date Time\tBody\tEvent\tPosition\tSpeed\tEnds\tPre-shadow\tPost-shadow\r\n"
              "12/13/2023 16:08:50\tMercury\tRetrograde\t278.19333\t\t01/01/2024 12:08:44\t12/02/2023 05:02:11\t"
              "01/20/2024 10:45:33\r\n");
}

TEST(RetrogradeSpanRowsTest, SortingByASpanDateKeepsTheRowsWithoutOneTogetherInTime) {
    const EventResult result = MercuryTurning(true);
    EventsTableModel source(EventListSettings{});
    source.SetEvents(ListedEvents(result), ListedColumns(result, Searched(true)));
    EventsFilterModel filter(source);
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::Warning);
    // The order is the same for all three columns because only the span, row 1, has a date in any
    // of them. It comes first, and the other rows have nothing to compare there, so they fall back
    // on their own time, latest first: 5, 4, 3, 2, 0.
    for (const EventColumn column : {EventColumn::Ends, EventColumn::PreShadow, EventColumn::PostShadow}) {
        // The enumerator is used as the column number, which works because this list has all the
        // columns in the enum's order.
        filter.sort(static_cast<int>(column), Qt::DescendingOrder);
        std::vector<int> shown;
        for (int row = 0; row < filter.rowCount(); ++row)
            shown.push_back(filter.index(row, 0).data(EventsTableModel::SourceRowRole).toInt());
        EXPECT_EQ(shown, (std::vector{1, 5, 4, 3, 2, 0})) << ColumnTitle(column);
    }
}
