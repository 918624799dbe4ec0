// The JSON a study will keep its events in: a real search's result reads back
// exactly, and a malformed member is refused with a message naming it.
#include "event_lists/EventsJson.h"

#include <gtest/gtest.h>

#include <tuple>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/JsonReadException.h"
#include "events/EventSearch.h"

using namespace Ulzo::Events;
using Ulzo::EventLists::EventsFromJson;
using Ulzo::EventLists::EventsToJson;
using Json = nlohmann::ordered_json;

namespace {

// Ties the members by reference, so == compares two events member by member and each double
// exactly, with no tolerance. A member left out of this list would not be checked by the
// round-trip test. The tuple points into the event and must not outlive it.
auto Fields(const Event& e) {
    return std::tie(e.JulianDayUt, e.Kind, e.Body, e.OtherBody, e.Motion, e.Sign, e.Angle, e.Separation, e.Moment,
                    e.Phase, e.Side, e.Position, e.Speed, e.OtherPosition, e.OtherSpeed, e.Declination,
                    e.DeclinationSpeed);
}
auto Fields(const RetrogradeSpan& s) {
    return std::tie(s.Body, s.RetrogradeJulianDayUt, s.DirectJulianDayUt, s.RetrogradePosition, s.DirectPosition,
                    s.PreShadowJulianDayUt, s.PostShadowJulianDayUt);
}

// A year of every kind of event the search finds, with an orb, shadows and a
// sidereal zodiac, so every member of every kind is written and read.
struct SearchedYear {
    EventQuery query;
    EventResult result;

    // The start is set before the end because the end is counted from it: 2024 is a leap year, so
    // 366 days on from January 1, 2024 is January 1, 2025, both at 0h.
    SearchedYear() {
        query.Bodies = {0, 1, 2, 4};
        query.Observer = Ulzo::EphemerisEngine::Location("Quito", "America/Guayaquil", -0.22, -78.5, 9350);
        query.Zodiac = Ulzo::EphemerisEngine::ZodiacSystem::Sidereal;
        query.Ayanamsa = {.Mode = 255, .ReferenceJulianDayUt = 2451545.25, .ReferenceValue = 23.8571};
        query.StartJulianDayUt = Ulzo::EphemerisEngine::DateTimeUTC(2024, 1, 1, 0, 0, 0).JulianDayNbr();
        query.EndJulianDayUt = query.StartJulianDayUt + 366;
        query.Shadows = true;
        query.DeclinationZero = true;
        query.OutOfBounds = true;
        query.AspectAngles = {0, 45, 90, 180};
        query.Orb = 1.5;
        result = Ulzo::Events::FindEvents(query);
    }
};

// The search runs once, on the first call, and both tests share its result. It is const, so a test
// that wants to change something has to work on its own copy.
const SearchedYear& Year() {
    static const SearchedYear year;
    return year;
}

}  // namespace

TEST(EventsJsonTest, ASearchsResultAndQueryReadBackExactly) {
    const SearchedYear& year = Year();
    const Json written = EventsToJson(year.query, year.result);
    // The JSON goes through its text and back rather than straight into the reader, so a double
    // that lost digits when printed would fail the exact comparisons below.
    const auto read = EventsFromJson(Json::parse(written.dump()));

    std::set<Ulzo::Events::EventKind> kinds;
    for (const Event& event : year.result.Events) kinds.insert(event.Kind);
    // These two checks keep the test from passing on too little: if the search stopped finding one
    // kind or any span, the loops below would still pass without touching those members.
    ASSERT_EQ(kinds.size(), 6u) << "the year holds every kind of event";
    ASSERT_FALSE(year.result.RetrogradeSpans.empty());

    // The sizes have to match before the loop, which indexes the events read back by the count of
    // those written.
    ASSERT_EQ(read.Result.Events.size(), year.result.Events.size());
    for (size_t i = 0; i < year.result.Events.size(); ++i)
        EXPECT_TRUE(Fields(read.Result.Events[i]) == Fields(year.result.Events[i])) << "event " << written["Events"][i];
    ASSERT_EQ(read.Result.RetrogradeSpans.size(), year.result.RetrogradeSpans.size());
    for (size_t i = 0; i < year.result.RetrogradeSpans.size(); ++i)
        EXPECT_TRUE(Fields(read.Result.RetrogradeSpans[i]) == Fields(year.result.RetrogradeSpans[i])) << "span " << i;
    // The query is compared by writing it a second time, which needs no member list of its own
    // like the two above.
    EXPECT_EQ(EventsToJson(read.Query, read.Result), written) << "the query reads back as it was written";
    EXPECT_EQ(read.Query.Observer->HeightInMetres(), year.query.Observer->HeightInMetres());
}

TEST(EventsJsonTest, RefusesAMalformedMemberNamingIt) {
    const Json written = EventsToJson(Year().query, Year().result);
    // The first event of each kind, for members only that kind has.
    const auto firstOf = [&](std::string_view kind) {
        const Json& events = written["Events"];
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i]["Kind"] == kind) return "/Events/" + std::to_string(i);
        // Reached when no event has the kind. In a JSON pointer "-" means the place after the last
        // element, so the case would not change an existing event.
        return std::string("/Events/-");
    };
    // Each case spoils one member of a good document, and the whole message is compared. Some
    // values have the wrong type, others the right type but a wrong range: 2.5 is a number but no
    // integer, 12 is an integer but past the last sign, 11.
    struct Case {
        std::string pointer;
        Json value;  // null removes the member
        std::string message;
    } cases[] = {
        {"/Events/0/Kind", nullptr, "The member \"Kind\" of \"Events\" is missing."},
        {"/Events/0/Kind", "Eclipse", "The JSON value \"Eclipse\" of \"Kind\" is not one of its names."},
        {"/Events/0/JulianDay", "2460310.5", "The JSON value \"2460310.5\" of \"JulianDay\" is not a number."},
        {firstOf("Ingress") + "/Sign", 12, "The \"Sign\" 12 is not 0 to 11."},
        {firstOf("Aspect") + "/OtherBody", 2.5, "The JSON value 2.5 of \"OtherBody\" is not a 32-bit integer."},
        {"/Query/Stations", 1, "The JSON value 1 of \"Stations\" is not true or false."},
        {"/Query/Bodies", "Sun", "The JSON value \"Sun\" of \"Bodies\" is not a list."},
        {"/Query/Ayanamsa/Mode", nullptr, "The member \"Mode\" of \"Ayanamsa\" is missing."},
        {"/Query/Observer/Latitude", 91,
         "The \"Observer\" lies outside the latitudes, longitudes or heights on offer."},
        {"/Query/Orb", 20, "The saved events' \"Query\" cannot be searched: The orb must be 0 to 15 degrees."},
        {"/RetrogradeSpans", Json::object(), "The JSON value {} of \"RetrogradeSpans\" is not a list."},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the damage done by one never reaches the next.
        Json changed = written;
        const Json::json_pointer pointer(c.pointer);
        // A member is erased by its key from the object that holds it, hence the parent pointer:
        // "/Events/0/Kind" erases "Kind" from "/Events/0". Null is taken for this, so no case can
        // store a null.
        if (c.value.is_null())
            changed[pointer.parent_pointer()].erase(pointer.back());
        else
            changed[pointer] = c.value;
        try {
            EventsFromJson(changed);
            ADD_FAILURE() << c.pointer << " was read";
        } catch (const Ulzo::EphemerisEngine::JsonReadException& refused) {
            EXPECT_EQ(std::string(refused.what()), c.message) << c.pointer;
        }
    }
}
