/*
 * Checks what an ephemerides study holds and how it looks after itself when loaded, edited or
 * copied. NewStudy and RecordWith build the inputs; the tests then change public fields, call
 * OnDeserialized, DropUnofferedBodies, SetCoordinateOrigin or CopyWithoutRecords, and look at the
 * bodies, records and columns left. Bodies and record cells are tied together by position, so most
 * of the loading tests turn on keeping the two in step. No records are generated here, so no
 * worker pool is started.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "LogCapture.h"
#include "RecordsTestSupport.h"
#include "core/Exceptions.h"
#include "records/Studies.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;

namespace {

Ulzo::Records::EphemeridesStudy NewStudy(CoordinateOrigin origin = CoordinateOrigin::Geocentric) {
    return Ulzo::Records::EphemeridesStudy("My Study", NewYork(), ZodiacSystem::Tropical, origin,
                                           ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 3, 10, 15),
                                           MakeLocalDateTime(2024, 4, 10));
}

// Makes a record from any cells at all, without checking them against a study, so a test can build
// one that fits its bodies or one that does not. The instant is the same each time and plays no
// part in the tests.
Record RecordWith(std::vector<std::string> cells) {
    return Record(DateTimeUTC(2024, 1, 1, 0, 0, 0), MakeLocalDateTime(2024, 1, 1),
                  Ulzo::Records::RecordType::GeocentricEphemeris, "Geocentric Ephemeris", std::move(cells));
}

}  // namespace

TEST(EphemeridesStudy, StartsWithDailyStepsAndNothingChosen) {
    auto study = NewStudy();
    EXPECT_EQ(study.Interval, 1);
    EXPECT_EQ(study.TimeUnit, TimeUnit::Days);
    EXPECT_TRUE(study.Bodies.empty());
    EXPECT_TRUE(study.Metrics.empty());
    EXPECT_TRUE(study.Records.empty());
    EXPECT_TRUE(study.RecordMetrics().empty());
    EXPECT_EQ(study.DefaultName(), "Ephemeris");
    // 36 is the length of a UUID written with its hyphens: 32 digits and 4 hyphens. A second study
    // must get a different one.
    EXPECT_EQ(study.Id().size(), 36u);
    EXPECT_NE(study.Id(), NewStudy().Id());

    study.StartTime = std::chrono::hours(6) + std::chrono::minutes(30);
    // StartTime replaces the time of day in the start and is not added to it: the study starts at
    // 15:00, and 6:30 gives 06:30, not 21:30.
    EXPECT_EQ(study.FirstInstant(), MakeLocalDateTime(2024, 3, 10, 6, 30));
}

TEST(EphemeridesStudy, StoredEnumerationsFromANewerVersionAreRefused) {
    auto study = NewStudy();
    // An enumeration can hold a number that none of its names has, which is how a value read from
    // a file can arrive. The message must name the setting and the number.
    study.ZodiacSystem = static_cast<ZodiacSystem>(7);
    try {
        study.OnDeserialized();
        FAIL();
    } catch (const Ulzo::Core::InvalidDataException& e) {
        EXPECT_STREQ(e.what(),
                     "The study 'My Study' has ZodiacSystem 7, which this version does not recognise. The file may "
                     "have been saved by a newer version.");
    }
    auto units = NewStudy();
    units.TimeUnit = static_cast<TimeUnit>(9);
    EXPECT_THROW(units.ValidateStoredSettings(), Ulzo::Core::InvalidDataException);
}

TEST(EphemeridesStudy, ChangingOriginRebuildsTheBodiesOnlyAcrossTheSun) {
    auto study = NewStudy();
    // The address is kept to tell the same list from a rebuilt one. It is only compared
    // afterwards, never read through, since the list may be replaced.
    const auto* geocentric = &study.EphemerisBodies();
    study.SetCoordinateOrigin(CoordinateOrigin::Topocentric);
    EXPECT_EQ(&study.EphemerisBodies(), geocentric);
    study.SetCoordinateOrigin(CoordinateOrigin::Heliocentric);
    EXPECT_NE(&study.EphemerisBodies(), geocentric);
    EXPECT_EQ(study.EphemerisBodies().Bodies().size(), 24u);
}

// With no metrics chosen each body has five cells, in the order of the bodies, so three bodies
// fill 15. Dropping the middle one must remove cells 5 to 9, or 7 to 11 when two time cells lead
// the record.
TEST(EphemeridesStudy, DroppedBodiesTakeTheirCellsWithThem) {
    using Cells = std::vector<std::string>;
    const Cells bodyCells{"s0", "s1", "s2", "s3", "s4", "g0", "g1", "g2", "g3", "g4", "m0", "m1", "m2", "m3", "m4"};
    const Cells keptBodyCells{"s0", "s1", "s2", "s3", "s4", "m0", "m1", "m2", "m3", "m4"};
    // The time columns' cells lead the record and stay whatever bodies go.
    const struct {
        Ulzo::Records::TimeColumns Columns;
        Cells Leading;
    } cases[]{{{}, {}}, {{true, false, true}, {"63.8", "2000-01-01T05:00:00Z"}}};
    for (const auto& c : cases) {
        auto study = NewStudy();
        study.TimeColumns = c.Columns;
        study.Bodies = {Sun(), Body(9999, "Gone", "Gon", BodyType::Planet, false), Moon()};
        Cells stored = c.Leading;
        stored.insert(stored.end(), bodyCells.begin(), bodyCells.end());
        study.Records = {RecordWith(stored)};
        auto capture = LogCapture::Install();
        study.OnDeserialized();
        // The capture is taken off before the first ASSERT, which would leave the test early and
        // keep it installed.
        LogCapture::Uninstall();

        ASSERT_EQ(study.Bodies.size(), 2u);
        EXPECT_EQ(study.Bodies[0].Nbr(), 0);
        EXPECT_EQ(study.Bodies[1].Nbr(), 1);
        Cells kept = c.Leading;
        kept.insert(kept.end(), keptBodyCells.begin(), keptBodyCells.end());
        EXPECT_EQ(study.Records[0].RecordMetrics(), kept);
        EXPECT_EQ(capture->Messages(Ulzo::Core::LogLevel::Warning).size(), 1u);
        // The columns rebuilt for the stored records line up with their cells.
        EXPECT_EQ(study.RecordMetrics().size(), kept.size());
        // Five Sun cells follow the leading ones, so the Moon's first column is at 5, or at 7 with
        // two time cells. A heading still placed for the dropped body would show here.
        EXPECT_EQ(study.RecordMetrics()[c.Leading.size() + 5].Header, "Moon Longitude");
    }
}

// Two bodies call for ten cells and the record has three, so there is no telling which belong to
// the dropped body. The records go, while the body that is still offered stays.
TEST(EphemeridesStudy, RecordsThatDoNotMatchTheirBodiesAreDropped) {
    auto study = NewStudy();
    study.Bodies = {Sun(), Body(9999, "Gone", "Gon", BodyType::Planet, false)};
    study.Records = {RecordWith({"only", "three", "cells"})};
    study.DropUnofferedBodies();
    EXPECT_EQ(study.Bodies.size(), 1u);
    EXPECT_TRUE(study.Records.empty());
}

namespace {

// A kind of study that gives no way to make another of its kind.
class UncopyableStudy final : public Ulzo::Records::EphemeridesStudy {
public:
    using EphemeridesStudy::EphemeridesStudy;
};

}  // namespace

// The settings differ from those of a new study, so one that the copy forgot would show up as a
// default: the interval is 12 and not 1, the unit months and not days.
TEST(EphemeridesStudy, ACopyHasEverySettingAndNoRecordAndLeavesTheRecordsAlone) {
    Ulzo::Records::EphemeridesStudy source("Outer planets", NewYork(), ZodiacSystem::Sidereal,
                                           CoordinateOrigin::Heliocentric, ReferencePlane::Equatorial,
                                           MakeLocalDateTime(1990, 5, 6, 7), MakeLocalDateTime(2010, 1, 2));
    source.Bodies = {Mercury(), Body(5, "Jupiter", "Jup", BodyType::Planet, true)};
    source.Metrics = {EphemerisMetric::Distance, EphemerisMetric::Latitude};
    source.StartTime = std::chrono::hours(7) + std::chrono::minutes(45);
    source.Interval = 12;
    source.TimeUnit = TimeUnit::Months;
    for (int i = 0; i < 100; ++i) source.Records.push_back(RecordWith({std::to_string(i)}));
    // Read after the hundred records are in place and just before the copy. The count is of blocks
    // made, so even records copied and thrown away again would raise it.
    const auto made = Record::MadeBlockCount();

    const auto copy = source.CopyWithoutRecords();

    EXPECT_EQ(Record::MadeBlockCount(), made) << "no record was made";
    EXPECT_TRUE(copy->Records.empty());
    EXPECT_TRUE(copy->RecordMetrics().empty());
    ASSERT_EQ(source.Records.size(), 100u);
    EXPECT_EQ(source.Records[99].RecordMetrics()[0], "99");
    // typeid of the object itself gives its real kind, so a copy cut down to a base class would be
    // noticed.
    EXPECT_EQ(typeid(*copy), typeid(source));
    // The copy stands for the same study and keeps its id, unlike a new study, which gets one of
    // its own.
    EXPECT_EQ(copy->Id(), source.Id());
    EXPECT_EQ(copy->Name(), "Outer planets");
    ASSERT_TRUE(copy->Location);
    EXPECT_EQ(copy->Location->Name, "New York, NY");
    EXPECT_EQ(copy->Location->TimeZoneId, "America/New_York");
    // Exact comparison of the coordinates is right here, because they are carried over and not
    // worked out again.
    EXPECT_EQ(copy->Location->Latitude, 40.71278);
    EXPECT_EQ(copy->Location->Longitude, -74.00597);
    EXPECT_EQ(copy->Location->Height, 33);
    EXPECT_EQ(copy->ZodiacSystem, ZodiacSystem::Sidereal);
    EXPECT_EQ(copy->CoordinateOrigin(), CoordinateOrigin::Heliocentric);
    EXPECT_EQ(copy->EphemerisBodies().Bodies().size(), source.EphemerisBodies().Bodies().size());
    EXPECT_EQ(copy->ReferencePlane, ReferencePlane::Equatorial);
    EXPECT_EQ(copy->StartDateTime, source.StartDateTime);
    EXPECT_EQ(copy->EndDateTime, source.EndDateTime);
    EXPECT_EQ(copy->StartTime, source.StartTime);
    EXPECT_EQ(copy->Interval, 12);
    EXPECT_EQ(copy->TimeUnit, TimeUnit::Months);
    EXPECT_EQ(copy->Bodies, source.Bodies);
    EXPECT_EQ(copy->Metrics, source.Metrics);

    // The two are apart: editing the copy leaves the source as it was.
    copy->Bodies.clear();
    // A location shared between the two studies would be renamed in the source as well.
    copy->Location->Name = "Elsewhere";
    EXPECT_EQ(source.Bodies.size(), 2u);
    EXPECT_EQ(source.Location->Name, "New York, NY");

    // A kind that cannot make another of its own would come back as its base.
    UncopyableStudy uncopyable("Odd", Utc(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                               ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 2));
    EXPECT_THROW(uncopyable.CopyWithoutRecords(), Ulzo::Core::NotSupportedException);
}
