// The list reads an event's instant on the study's own clock, as its records
// grid's Date Time reads a step: an event at the instant of the study's first
// step shows that step's clock reading, whatever the time scale.
#include <gtest/gtest.h>

#include "EventListFixtures.h"
#include "event_lists/EventsTableModel.h"
#include "event_lists/ListedEvents.h"
#include "events/EventQuery.h"
#include "records/Studies.h"

using namespace EventListFixtures;
using namespace Ulzo::EventLists;
using namespace Ulzo::EphemerisEngine;

TEST(EventClockTest, EachTimeScaleShowsTheInstantsOnTheStudysOwnClock) {
    const InvariantCulture culture;
    Ulzo::Records::EphemeridesStudy study("Clock", Location("New York, NY", "America/New_York", 40.71, -74.01, 33),
                                          ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                          ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 7, 1),
                                          MakeLocalDateTime(2024, 8, 1));
    study.Bodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
    study.StartTime = std::chrono::hours(12) + std::chrono::seconds(30);
    const struct {
        TimeScale Scale;
        // How far the clock reads from universal time, as a check that each
        // scale is read apart: hours in the zone, ΔT in TT, none otherwise.
        double SecondsAheadOfUt;
    } cases[]{
        {TimeScale::Local, -4 * 3600},
        {TimeScale::Utc, 0},
        {TimeScale::Ut1, 0},
        {TimeScale::Tt, 69.2},
    };
    for (const auto& c : cases) {
        study.TimeScale = c.Scale;
        // The instant of the first step, half a second on, so no rounding moves the second shown.
        const double firstStep = Ulzo::Events::QueryForStudy(study).StartJulianDayUt;
        EXPECT_NEAR(firstStep, DateTimeUTC(2024, 7, 1, 12, 0, 30).JulianDayNbr() - c.SecondsAheadOfUt / 86400,
                    1.0 / 86400)
            << static_cast<int>(c.Scale);
        Ulzo::Events::Event event = Station(firstStep + 0.5 / 86400, 0, Ulzo::Events::StationMotion::Direct, 0);
        EventsTableModel model(ListSettingsOf(study));
        model.SetEvents({event});
        EXPECT_EQ(model.index(0, 0).data().toString().toStdString(), "07/01/2024 12:00:30")
            << static_cast<int>(c.Scale);
    }
}
