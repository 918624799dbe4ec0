// The events list's CSV and copied text: exact bytes, rows in the order and
// selection the list shows.
#include "event_lists/EventsText.h"

#include <gtest/gtest.h>

#include <QStringListModel>

#include "EventListFixtures.h"
#include "core/Exceptions.h"
#include "event_lists/EventsFilterModel.h"

using namespace EventListFixtures;
using namespace Ulzo::EventLists;

namespace {

class EventsTextTest : public testing::Test {
protected:
    // Runs before each test on a new fixture, so a test starts from the same four events whatever
    // another did.
    void SetUp() override { source.SetEvents(NewYearList()); }

    InvariantCulture culture;
    // With Tokyo's 9 hours added, the dates in the texts show that the zone is applied there too:
    // the Sun's ingress at 03:27:19 universal time reads 12:27:19.
    EventsTableModel source{InZone("Asia/Tokyo")};
};

}  // namespace

TEST_F(EventsTextTest, CsvQuotesEveryFieldAndEndsEveryLineInCrLf) {
    // The CSV writes its dates as "Dec 22, 2023", unlike the cells' "12/22/2023". That form holds
    // a comma, so without the quotes it would split into two fields.
    EXPECT_EQ(EventsCsv(source),
              "\"Date Time\",\"Body\",\"Event\",\"Position\",\"Speed\"\r\n"
              "\"Dec 22, 2023 12:27:19\",\"Sun\",\"Enters Capricorn\",\"270.00000\",\"1.01893\"\r\n"
              "\"Jan 01, 2024 07:10:05\",\"Moon - Mars\",\"Square exact\",\"171.23456\",\"12.75000\"\r\n"
              "\"Jan 01, 2024 12:08:44\",\"Mercury\",\"Stationary direct\",\"262.08333\",\"0.00000\"\r\n"
              "\"Jan 04, 2024 23:58:02\",\"Mars\",\"Enters Capricorn\",\"270.00000\",\"0.75340\"\r\n");
}

// For spreadsheets whose decimal mark is a comma: semicolons between the
// fields, commas in the numbers alone; the date keeps its own comma, quoted.
TEST_F(EventsTextTest, TheSemicolonFormWritesDecimalCommasInPositionAndSpeed) {
    // Cells, columns and row order are passed one by one here, all taken from the same model,
    // where the short form needs the model alone.
    EXPECT_EQ(
        EventsCsv(CellsUnder(source), ColumnsUnder(source), EventsInViewOrder(source),
                  Ulzo::Records::CsvDialect::SemicolonDecimalComma),
        "\"Date Time\";\"Body\";\"Event\";\"Position\";\"Speed\"\r\n"
        "\"Dec 22, 2023 12:27:19\";\"Sun\";\"Enters Capricorn\";\"270,00000\";\"1,01893\"\r\n"
        "\"Jan 01, 2024 07:10:05\";\"Moon - Mars\";\"Square exact\";\"171,23456\";\"12,75000\"\r\n"
        "\"Jan 01, 2024 12:08:44\";\"Mercury\";\"Stationary direct\";\"262,08333\";\"0,00000\"\r\n"
        "\"Jan 04, 2024 23:58:02\";\"Mars\";\"Enters Capricorn\";\"270,00000\";\"0,75340\"\r\n");
}

TEST_F(EventsTextTest, BothFollowTheShownOrderAndFilter) {
    EventsFilterModel filter(source);
    // Bodies 0 and 4 keep rows 0, 1 and 3: the Moon's aspect passes because Mars is its other
    // body, and Mercury's station drops out. Sorted by descending time they read 3, 1, 0.
    filter.SetBodies(std::set<int32_t>{0, 4});
    filter.sort(static_cast<int>(EventColumn::DateTime), Qt::DescendingOrder);
    EXPECT_EQ(EventsTabText(filter),
              "Date Time\tBody\tEvent\tPosition\tSpeed\r\n"
              "01/04/2024 23:58:02\tMars\tEnters Capricorn\t270.00000\t0.75340\r\n"
              "01/01/2024 07:10:05\tMoon - Mars\tSquare exact\t171.23456\t12.75000\r\n"
              "12/22/2023 12:27:19\tSun\tEnters Capricorn\t270.00000\t1.01893\r\n");
    // A set with no bodies lets no row through; it is not the same as having no filter.
    filter.SetBodies(std::set<int32_t>{});
    EXPECT_EQ(EventsCsv(filter), "\"Date Time\",\"Body\",\"Event\",\"Position\",\"Speed\"\r\n")
        << "an empty list still has its header";
}

TEST_F(EventsTextTest, RefusesAModelOverNoEvents) {
    // A string list is also an item model, so the compiler accepts the call and the refusal has to
    // come at run time.
    QStringListModel other;
    EXPECT_THROW(EventsCsv(other), Ulzo::Core::InvalidOperationException);
}
