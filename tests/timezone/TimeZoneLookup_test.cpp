/*
 * Checks the lookup from coordinates to time zone id, first against known places on land and at
 * sea, then at the poles, the date line and beyond the valid ranges. A sweep of the whole globe
 * then requires a listed id at each grid point. That sweep searches the id list by bisection, so
 * it relies on the sorted order that the last test checks. The same test ties the ids to the date
 * library, which must be able to load its zone database.
 */
#include "timezone/TimeZoneLookup.h"

#include <date/tz.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <string_view>

namespace {

using Ulzo::TimeZone::TimeZoneLookup;

// Latitude is positive to the north and longitude positive to the east, both in degrees.
struct Place {
    const char* Name;
    double Latitude;
    double Longitude;
    const char* ZoneId;
};

TEST(TimeZoneLookup, NewYork) {
    EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(40.71278, -74.00597), "America/New_York");
}

TEST(TimeZoneLookup, Cities) {
    // The cities cover all four sign combinations of latitude and longitude, so a lost sign shows
    // up as well as a swapped axis.
    const Place cities[] = {
        {"London", 51.50735, -0.12776, "Europe/London"},
        {"Paris", 48.85661, 2.35222, "Europe/Paris"},
        {"Berlin", 52.52000, 13.40500, "Europe/Berlin"},
        {"Moscow", 55.75580, 37.61730, "Europe/Moscow"},
        {"Cairo", 30.04440, 31.23570, "Africa/Cairo"},
        {"Johannesburg", -26.20410, 28.04730, "Africa/Johannesburg"},
        {"Nairobi", -1.29210, 36.82190, "Africa/Nairobi"},
        {"Tehran", 35.68920, 51.38900, "Asia/Tehran"},
        {"Kolkata", 22.57260, 88.36390, "Asia/Kolkata"},
        {"Kathmandu", 27.71720, 85.32400, "Asia/Kathmandu"},
        {"Beijing", 39.90420, 116.40740, "Asia/Shanghai"},
        {"Tokyo", 35.67620, 139.65030, "Asia/Tokyo"},
        {"Sydney", -33.86880, 151.20930, "Australia/Sydney"},
        {"Adelaide", -34.92850, 138.60070, "Australia/Adelaide"},
        {"Auckland", -36.84850, 174.76330, "Pacific/Auckland"},
        {"Honolulu", 21.30690, -157.85830, "Pacific/Honolulu"},
        {"Anchorage", 61.21810, -149.90030, "America/Anchorage"},
        {"Los Angeles", 34.05220, -118.24370, "America/Los_Angeles"},
        {"Phoenix", 33.44840, -112.07400, "America/Phoenix"},
        {"Denver", 39.73920, -104.99030, "America/Denver"},
        {"Chicago", 41.87810, -87.62980, "America/Chicago"},
        {"St. John's", 47.56150, -52.71260, "America/St_Johns"},
        {"Mexico City", 19.43260, -99.13320, "America/Mexico_City"},
        {"Sao Paulo", -23.55050, -46.63330, "America/Sao_Paulo"},
        {"Buenos Aires", -34.60370, -58.38160, "America/Argentina/Buenos_Aires"},
        // Pairs a few kilometres apart across a border: a swapped axis or
        // child quadrant would put one of them in its neighbour's zone.
        {"El Paso", 31.75870, -106.48690, "America/Denver"},
        {"Ciudad Juarez", 31.69040, -106.42450, "America/Ciudad_Juarez"},
        {"Strasbourg", 48.57340, 7.75210, "Europe/Paris"},
        {"Kehl", 48.57060, 7.81560, "Europe/Berlin"},
        {"San Diego", 32.71570, -117.16110, "America/Los_Angeles"},
        {"Tijuana", 32.51490, -117.03820, "America/Tijuana"},
    };
    // The name goes into the message because the loop runs on after a mismatch, and the ids alone
    // would not tell which row failed.
    for (const Place& city : cities)
        EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(city.Latitude, city.Longitude), city.ZoneId) << city.Name;
}

TEST(TimeZoneLookup, OpenSeaGetsNauticalZoneWithPosixSign) {
    // The expected zone is the longitude divided by 15 and rounded, with the sign turned round,
    // because POSIX counts hours west of Greenwich as positive. For example, -40 / 15 is about
    // -2.67, which rounds to -3 and gives Etc/GMT+3, while 75 / 15 = 5 gives Etc/GMT-5. The last
    // two rows lie on the same meridian, yet 180 and -180 must keep their own sides of the date
    // line.
    const Place seas[] = {
        {"South Atlantic", 0.0, -30.0, "Etc/GMT+2"},
        {"Southern Ocean", -50.0, 30.0, "Etc/GMT-2"},
        {"Indian Ocean", -30.0, 75.0, "Etc/GMT-5"},
        {"North Atlantic", 45.0, -40.0, "Etc/GMT+3"},
        {"Central Pacific", 0.0, -140.0, "Etc/GMT+9"},
        {"Pacific west of the date line", 30.0, 180.0, "Etc/GMT-12"},
        {"Pacific east of the date line", 30.0, -180.0, "Etc/GMT+12"},
    };
    for (const Place& sea : seas)
        EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(sea.Latitude, sea.Longitude), sea.ZoneId) << sea.Name;
}

// The poles need a rule of their own: by longitude alone, 123 degrees east would be 123 / 15 =
// 8.2, so Etc/GMT-8, but the north pole must give Etc/GMT.
TEST(TimeZoneLookup, PolesAndDateLineEdgesGiveKnownZones) {
    // The begin and end come from two separate calls, so both must refer to the same stored list.
    const std::set<std::string_view> known(TimeZoneLookup::TimeZoneIds().begin(),
                                           TimeZoneLookup::TimeZoneIds().end());
    // The values ending in .999 lie just inside the edges, where rounding could push a cell index
    // past the last one.
    for (double latitude : {-90.0, -89.999, 0.0, 89.999, 90.0}) {
        for (double longitude : {-180.0, -179.999, 0.0, 179.999, 180.0}) {
            const std::string_view id = TimeZoneLookup::FindTimeZoneId(latitude, longitude);
            EXPECT_TRUE(known.contains(id)) << latitude << ", " << longitude << " gave '" << id << "'";
        }
    }
    // All meridians meet at the north pole; the South Pole station keeps New
    // Zealand time.
    EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(90.0, 123.0), "Etc/GMT");
    EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(-90.0, 0.0), "Antarctica/McMurdo");
}

TEST(TimeZoneLookup, OutOfRangeCoordinatesAreClampedOrWrapped) {
    using L = TimeZoneLookup;
    // Latitude is clamped, so 95 counts as the pole itself and does not come down the other side
    // as 85.
    EXPECT_EQ(L::GetTimeZoneId(95.0, 10.0), L::GetTimeZoneId(90.0, 10.0));
    EXPECT_EQ(L::GetTimeZoneId(-1000.0, 10.0), L::GetTimeZoneId(-90.0, 10.0));
    EXPECT_EQ(L::GetTimeZoneId(40.71278, -74.00597 + 360.0), "America/New_York");
    // Two full turns away: 139.6503 - 720 = -580.3497, so adding 360 just once would not bring it
    // back into range.
    EXPECT_EQ(L::GetTimeZoneId(35.6762, 139.6503 - 720.0), "Asia/Tokyo");
    // 540 - 360 is 180, but the wrapped value must land on the -180 end. The open sea test shows
    // that the two ends differ at this latitude, so 540 gives the zone of -180 and not that of
    // 180.
    EXPECT_EQ(L::GetTimeZoneId(30.0, 540.0), L::GetTimeZoneId(30.0, -180.0));
}

TEST(TimeZoneLookup, NonFiniteCoordinatesGiveEmptyId) {
    // NaN compares false with any number, so a plain range check can let it through to the table
    // index.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(nan, 0.0), "");
    EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(0.0, nan), "");
    // An infinite latitude is not clamped to the pole as the finite 95.0 is.
    EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(infinity, 0.0), "");
    EXPECT_EQ(TimeZoneLookup::GetTimeZoneId(0.0, -infinity), "");
}

// Walks the whole table on a grid that also hits every root cell border: each
// point must resolve to a listed id (a bad index shows up here, and under the
// sanitizer build).
TEST(TimeZoneLookup, EveryPointOfTheGlobeResolves) {
    const auto ids = TimeZoneLookup::TimeZoneIds();
    // A quarter degree is exact in binary, so the grid adds no rounding error and ends exactly on
    // 90 and 180. It has 721 * 1441 = 1,038,961 points, and the ASSERT stops at the first bad one
    // instead of printing them all.
    for (int row = 0; row <= 720; ++row) {
        for (int column = 0; column <= 1440; ++column) {
            const double latitude = -90.0 + row * 0.25;
            const double longitude = -180.0 + column * 0.25;
            const std::string_view id = TimeZoneLookup::FindTimeZoneId(latitude, longitude);
            ASSERT_TRUE(std::ranges::binary_search(ids, id)) << latitude << ", " << longitude << " gave '" << id << "'";
        }
    }
}

TEST(TimeZoneLookup, EveryIdIsKnownToTheDateLibrary) {
    const auto ids = TimeZoneLookup::TimeZoneIds();
    // An empty list would pass both the order check and the loop below.
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::ranges::is_sorted(ids));
    // locate_zone throws for a name that its database does not have, so an id newer than the
    // installed database fails here too.
    for (std::string_view id : ids)
        EXPECT_NO_THROW(date::locate_zone(id)) << id;
}

}  // namespace
