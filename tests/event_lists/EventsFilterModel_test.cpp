// The events list as shown: sorted by each column's number rather than its
// text, and filtered by bodies and kinds, under Qt's model tester.
#include "event_lists/EventsFilterModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "EventListFixtures.h"

using namespace EventListFixtures;
using namespace Ulzo::EventLists;
using Ulzo::Events::EventKind;

namespace {

class EventsFilterModelTest : public testing::Test {
protected:
    void SetUp() override { source.SetEvents(NewYearList()); }

    // The source rows the filter shows, in its order.
    std::vector<int> Shown() const {
        std::vector<int> rows;
        for (int row = 0; row < filter.rowCount(); ++row)
            rows.push_back(filter.index(row, 0).data(EventsTableModel::SourceRowRole).toInt());
        return rows;
    }

    InvariantCulture culture;
    EventsTableModel source{EventListSettings{}};
    EventsFilterModel filter{source};
    QAbstractItemModelTester tester{&filter, QAbstractItemModelTester::FailureReportingMode::Warning};
};

}  // namespace

// As text "01/01/2024" sorts before "12/22/2023", and "Mars" before "Sun".
TEST_F(EventsFilterModelTest, SortsByTimeAcrossTheYearsChangeAndByBodyInCatalogueOrder) {
    filter.sort(static_cast<int>(EventColumn::DateTime), Qt::DescendingOrder);
    EXPECT_EQ(Shown(), (std::vector<int>{3, 2, 1, 0}));
    filter.sort(static_cast<int>(EventColumn::DateTime), Qt::AscendingOrder);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));

    // Two more Sun events, the later first. Whatever the list was sorted by
    // before, a body's own events read in time order.
    source.AppendEvents(std::vector{Ingress(Instant(2024, 1, 20, 14, 7, 0), 0, 10, 1.01),
                                    Ingress(Instant(2023, 11, 22, 2, 3, 0), 0, 8, 1.01)});
    filter.sort(static_cast<int>(EventColumn::DateTime), Qt::DescendingOrder);
    filter.sort(static_cast<int>(EventColumn::Body), Qt::AscendingOrder);
    EXPECT_EQ(Shown(), (std::vector<int>{5, 0, 4, 1, 2, 3})) << "Sun, Moon (with Mars), Mercury, Mars";
    filter.sort(static_cast<int>(EventColumn::Position), Qt::AscendingOrder);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 5, 2, 0, 3, 4}));
}

TEST_F(EventsFilterModelTest, FiltersByBodiesAndKinds) {
    struct Case {
        const char* what;
        std::optional<std::set<int32_t>> bodies;
        std::optional<std::set<EventKind>> kinds;
        std::vector<int> shown;
    } cases[] = {
        {"no filter", std::nullopt, std::nullopt, {0, 1, 2, 3}},
        {"Mars: its ingress and its aspect to the Moon", std::set<int32_t>{4}, std::nullopt, {1, 3}},
        {"ingresses", std::nullopt, std::set{EventKind::Ingress}, {0, 3}},
        {"the Sun's and Moon's ingresses", std::set<int32_t>{0, 1}, std::set{EventKind::Ingress}, {0}},
        {"nothing chosen", std::set<int32_t>{}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        filter.SetBodies(c.bodies);
        filter.SetKinds(c.kinds);
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
}

TEST_F(EventsFilterModelTest, KeepsItsSortAndFilterAsRowsArriveOrAreReplaced) {
    filter.SetKinds(std::set{EventKind::Ingress});
    filter.sort(static_cast<int>(EventColumn::DateTime), Qt::DescendingOrder);
    source.AppendEvents(std::vector{Ingress(Instant(2024, 1, 20, 14, 7, 0), 0, 10, 1.01),
                                    Station(Instant(2024, 1, 21, 0, 0, 0), 2, Ulzo::Events::StationMotion::Direct, 1)});
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3, 0}));

    // Another search's result of as many events, in the other order.
    auto later = NewYearList();
    later.push_back(Ingress(Instant(2023, 11, 22, 2, 3, 0), 0, 8, 1.01));
    later.push_back(Ingress(Instant(2023, 10, 23, 11, 21, 0), 0, 7, 1.01));
    for (Ulzo::Events::Event& event : later) event.JulianDayUt = 2 * later[0].JulianDayUt - event.JulianDayUt;
    source.SetEvents(later);
    EXPECT_EQ(Shown(), (std::vector<int>{5, 4, 0, 3}));
}
