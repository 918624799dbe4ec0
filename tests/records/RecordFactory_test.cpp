/*
 * Pins down how calculated positions become the text cells of a record, and how a column id leads
 * back to a cell. A factory is built for one plane and decimal separator, SetupMetrics then fixes
 * its columns from the bodies, and BuildRecord fills cells in that column order. The id parser is
 * checked apart from any record, on plain strings.
 */
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "records/RecordFactories.h"
#include "records/RecordColumnIds.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;

TEST(EphemerisRecordFactory, FiveColumnsPerBodyNamedForThePlane) {
    EphemerisRecordFactory ecliptic(ReferencePlane::Ecliptic, '.');
    ecliptic.SetupMetrics({Sun(), Moon()});
    // Columns stand body by body, five to each, so the Moon, second in the list, starts at 1 * 5 =
    // 5.
    ASSERT_EQ(ecliptic.RecordMetrics().size(), 10u);
    const std::vector<Ulzo::Records::RecordMetric> sun(ecliptic.RecordMetrics().begin(),
                                                       ecliptic.RecordMetrics().begin() + 5);
    EXPECT_EQ(sun, (std::vector<Ulzo::Records::RecordMetric>{{"Sun Longitude", RecordMetricType::Longitude},
                                                             {"Sun Sign", RecordMetricType::SignCoordinate},
                                                             {"Sun Latitude", RecordMetricType::Latitude},
                                                             {"Sun Distance", RecordMetricType::Distance},
                                                             {"Sun Speed", RecordMetricType::Speed}}));
    EXPECT_EQ(ecliptic.RecordMetrics()[5].Header, "Moon Longitude");

    EphemerisRecordFactory equatorial(ReferencePlane::Equatorial, '.');
    equatorial.SetupMetrics({Sun()});
    EXPECT_EQ(equatorial.RecordMetrics()[0],
              (Ulzo::Records::RecordMetric{"Sun Right Asc", RecordMetricType::RightAscension}));
    EXPECT_EQ(equatorial.RecordMetrics()[2],
              (Ulzo::Records::RecordMetric{"Sun Declination", RecordMetricType::Declination}));
}

TEST(EphemerisRecordFactory, CellsAreSettledTruncatedAndSignedOnce) {
    EphemerisRecordFactory factory(ReferencePlane::Ecliptic, '.');
    factory.SetupMetrics({Sun()});
    // The longitude lies 4e-9 short of a full circle, so it settles at 360 and wraps to 0 before
    // its digits are cut; cutting first would show 359.99999, in Pisces. The speed shows that
    // digits are cut, not rounded: 1.23456, not 1.23457. The tiny latitude must lose its minus
    // sign too.
    BodyPosition p{0, 359.999999996, -0.0000001, 0.98333333339, 1.234567891, 0, 0, std::nullopt};
    const auto record = factory.BuildRecord(DateTimeUTC(2000, 1, 1, 0, 0, 0), "Etc/UTC",
                                            Ulzo::Records::RecordType::GeocentricEphemeris, {p});
    EXPECT_EQ(record.RecordMetrics(),
              (std::vector<std::string>{"0.00000", "00°Ari00'D", "0.00000", "0.98333", "1.23456"}));
    EXPECT_EQ(record.RecordTypeName(), "Geocentric Ephemeris");

    // Digits are cut toward zero, so a negative speed mirrors the positive one; rounding down
    // would give -1.23457.
    p.LongitudeSpeed = -1.234567891;
    EXPECT_EQ(factory
                  .BuildRecord(DateTimeUTC(2000, 1, 1, 0, 0, 0), "Etc/UTC",
                               Ulzo::Records::RecordType::GeocentricEphemeris, {p})
                  .RecordMetrics()[4],
              "-1.23456");

    EphemerisRecordFactory comma(ReferencePlane::Equatorial, ',');
    comma.SetupMetrics({Sun()});
    const auto commaRecord =
        comma.BuildRecord(DateTimeUTC(2000, 1, 1, 0, 0, 0), "Etc/UTC", Ulzo::Records::RecordType::GeocentricEphemeris,
                          {BodyPosition{0, 12.3456789, 0, 0, 0, 0, 0, std::nullopt}});
    EXPECT_EQ(commaRecord.RecordMetrics()[0], "12,34567");
    EXPECT_EQ(commaRecord.RecordMetrics()[1], "") << "equatorial studies have no sign";
    EXPECT_EQ(comma.MetricText(2e9, false), "2000000000,00000") << "too large to settle: the raw value";
}

TEST(RecordColumnIds, ParseOnlyIdsThatNameACell) {
    EXPECT_EQ(Ulzo::Records::RecordColumnIds::Compose(3), "RecordMetrics[3]");
    // Blanks inside the brackets and a plus sign are accepted, but letter case and the closing
    // bracket count, and 99999999999 is refused as too large for an int.
    const struct {
        const char* Id;
        bool Ok;
        int Index;
    } cases[] = {
        {"RecordMetrics[3]", true, 3},     {"RecordMetrics[ 12 ]", true, 12}, {"RecordMetrics[+4]", true, 4},
        {"RecordMetrics[]", false, 0},     {"RecordMetrics[a]", false, 0},    {"recordmetrics[3]", false, 0},
        {"RECORDMETRICS[3]", false, 0},    {"RecordMetrics[-1]", false, 0},   {"RecordMetrics[3", false, 0},
        {"RecordMetrics[99999999999]", false, 0}, {"", false, 0},             {"DateTime", false, 0},
    };
    for (const auto& c : cases) {
        // No case expects -7, so a refused id must really set the index to 0, not leave it alone.
        int index = -7;
        EXPECT_EQ(Ulzo::Records::RecordColumnIds::TryParseMetricIndex(c.Id, index), c.Ok) << c.Id;
        EXPECT_EQ(index, c.Index) << c.Id;
    }
    EXPECT_EQ(Ulzo::Records::RecordColumnIds::CellIndex("RecordMetrics[4]", 5), 4u);
    EXPECT_FALSE(Ulzo::Records::RecordColumnIds::CellIndex("RecordMetrics[5]", 5)) << "one past the end";
}
