#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "records/RecordMemoryEstimate.h"
#include "records/Studies.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;

namespace {

class RecordMemoryEstimateTest : public WithWorkerPool {};

// Ten days of hourly steps of the ten major bodies, in the given plane.
Ulzo::Records::EphemeridesStudy TenBodies(ReferencePlane plane) {
    Ulzo::Records::EphemeridesStudy study("Ten", Utc(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, plane,
                                          MakeLocalDateTime(1987, 3, 1), MakeLocalDateTime(1987, 3, 11));
    for (int nbr = 0; nbr < 10; ++nbr) study.Bodies.push_back(study.EphemerisBodies().GetBody(nbr));
    study.Interval = 1;
    study.TimeUnit = TimeUnit::Hours;
    return study;
}

}  // namespace

// What a run is weighed by before it starts must follow what its records
// really take, or the question before a large run comes too early or too late.
TEST_F(RecordMemoryEstimateTest, FollowsTheBlocksAndTheCountOfARealRun) {
    // The equatorial plane leaves the sign cells empty: the estimate, made
    // for the ecliptic, may be over there, never under.
    const struct {
        ReferencePlane plane;
        double mostOver;
    } cases[] = {{ReferencePlane::Ecliptic, 1.1}, {ReferencePlane::Equatorial, 1.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.plane));
        auto study = TenBodies(c.plane);
        const double expected = study.ExpectedRecordCount();
        study.GenerateRecords(nullptr, {});
        ASSERT_EQ(study.Records.size(), 240u);
        EXPECT_DOUBLE_EQ(expected, 240.0);

        double blocks = 0;
        for (const auto& record : study.Records) blocks += static_cast<double>((record.BlockSize() + 7) / 8 * 8);
        const double measured = blocks / static_cast<double>(study.Records.size());
        const double estimated = static_cast<double>(RecordMemoryEstimate::BlockBytes(study.CellsPerRecord()));
        EXPECT_GE(estimated, measured * 0.97);
        EXPECT_LE(estimated, measured * c.mostOver);
    }
}
