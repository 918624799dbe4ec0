// The events list's rows: what each cell shows in the study's zone and cell
// format, and the row signals each change sends, under Qt's model tester.
#include "event_lists/EventsTableModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "CollectionModelChanges.h"
#include "EventListFixtures.h"
#include "ephemeris/DateTimeExceptions.h"

using namespace EventListFixtures;
using namespace Ulzo::EventLists;
using Ulzo::EphemerisEngine::AngleForm;
using Ulzo::EphemerisEngine::ReferencePlane;
using Ulzo::EphemerisEngine::RightAscensionForm;

namespace {

// Reads the display text of each column from left to right, so a row can be compared with a plain
// list of strings.
std::vector<std::string> RowTexts(const EventsTableModel& model, int row) {
    std::vector<std::string> texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts.push_back(model.index(row, column).data().toString().toStdString());
    return texts;
}

}  // namespace

TEST(EventsTableModelTest, SetIsOneResetEachBatchOneInsertionOfItsRows) {
    // The model is declared before the tester and the log that watch it, so it is destroyed after
    // both.
    EventsTableModel model(EventListSettings{});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    collection_model_changes::SignalLog log(model);
    using Signals = std::vector<std::string>;
    const auto events = NewYearList();

    // The list's four events are split in two: rows 0 and 1 come with the reset, and the other two
    // are appended as rows 2 and 3.
    model.SetEvents({events.begin(), events.begin() + 2});
    EXPECT_EQ(log.Take(), (Signals{"reset"}));
    model.AppendEvents(std::span(events).subspan(2));
    EXPECT_EQ(log.Take(), (Signals{"inserted 2-3"}));
    // Qt's row insertion needs a last row that is not before the first, so an empty batch has no
    // range that could be announced.
    model.AppendEvents({});
    EXPECT_EQ(log.Take(), Signals{}) << "an empty batch announces nothing";
    EXPECT_EQ(model.rowCount(), 4);

    // The events themselves are kept, so the row count stays at 4 although the whole model is
    // reset.
    model.SetSettings(InZone("Asia/Tokyo"));
    EXPECT_EQ(log.Take(), (Signals{"reset"})) << "every date reads anew in the new zone";
    EXPECT_EQ(model.rowCount(), 4);
    model.Clear();
    EXPECT_EQ(log.Take(), (Signals{"reset"}));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(EventsTableModelTest, CellsReadInTheStudysZoneAndCellFormat) {
    const InvariantCulture culture;
    EventListSettings signs;
    signs.CellFormat.Angles = AngleForm::SignDegreesMinutesSeconds;
    // Used for two rows on purpose: the station in row 2 follows these settings, while the ingress
    // in row 3 must ignore them.
    EventListSettings equatorialHours;
    equatorialHours.Plane = ReferencePlane::Equatorial;
    equatorialHours.CellFormat.RightAscension = RightAscensionForm::HoursMinutesSeconds;

    struct Case {
        const char* what;
        EventListSettings settings;
        int row;
        std::vector<std::string> texts;
    } cases[] = {
        {"universal time without a zone",
         {},
         1,
         {"12/31/2023 22:10:05", "Moon - Mars", "Square exact", "171.23456", "12.75000"}},
        {"a zone east of Greenwich moves the date into the next day",
         InZone("Asia/Tokyo"),
         1,
         {"01/01/2024 07:10:05", "Moon - Mars", "Square exact", "171.23456", "12.75000"}},
        {"a zone west of it",
         InZone("America/New_York"),
         2,
         {"12/31/2023 22:08:44", "Mercury", "Stationary direct", "262.08333", "0.00000"}},
        {"sign positions", signs, 0, {"12/22/2023 03:27:19", "Sun", "Enters Capricorn", "00°Cap00′00.0″", "1.01893"}},
        {"a station on the equator shows its right ascension",
         equatorialHours,
         2,
         {"01/01/2024 03:08:44", "Mercury", "Stationary direct", "17:28:20.00", "0.00000"}},
        {"an ingress is an ecliptic longitude whatever the plane",
         equatorialHours,
         3,
         {"01/04/2024 14:58:02", "Mars", "Enters Capricorn", "270.00000", "0.75340"}},
    };
    // A new model for each case, so no setting carries over. Tokyo is 9 hours ahead: 22:10:05 on
    // December 31 becomes 07:10:05 on January 1. New York is 5 behind: 03:08:44 on January 1
    // becomes 22:08:44 on December 31. Right ascension counts 15 degrees to the hour: 262.08333 /
    // 15 = 17.47222 hours, or 17:28:20. The ingress stays at 270.00000 and is not turned into 18
    // hours.
    for (const Case& c : cases) {
        EventsTableModel model(c.settings);
        model.SetEvents(NewYearList());
        EXPECT_EQ(RowTexts(model, c.row), c.texts) << c.what;
    }
}

TEST(EventsTableModelTest, RolesCarryTheNumbersAFilterAndASortUse) {
    EventsTableModel model(EventListSettings{});
    model.SetEvents(NewYearList());
    // Row 1 is the aspect of the Moon (1) and Mars (4). Both bodies have a role of their own, so a
    // filter can find the row by either.
    const QModelIndex pair = model.index(1, 0);
    EXPECT_EQ(pair.data(EventsTableModel::BodyRole).toInt(), 1);
    EXPECT_EQ(pair.data(EventsTableModel::OtherBodyRole).toInt(), 4);
    EXPECT_EQ(pair.data(EventsTableModel::KindRole).toInt(), static_cast<int>(Ulzo::Events::EventKind::Aspect));
    // The sort role depends on the column: the Julian day in the first, the position in the
    // fourth. It gives the full 262.0833333 where the cell shows 262.08333, so rounding for
    // display cannot change the order.
    EXPECT_EQ(pair.data(EventsTableModel::SortRole).toDouble(), NewYearList()[1].JulianDayUt);
    EXPECT_EQ(model.index(2, 3).data(EventsTableModel::SortRole).toDouble(), 262.0833333);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Event"));

    // An unknown zone is refused while the model is being made, before there are rows whose dates
    // would need it.
    EXPECT_THROW(EventsTableModel(InZone("Mars/Olympus_Mons")), Ulzo::EphemerisEngine::TimeZoneNotFoundException);
}
