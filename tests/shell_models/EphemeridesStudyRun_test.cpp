/*
 * Runs each kind of ephemerides study over the same short period with one body, and checks by the
 * type of the first record that the kind used its own generator.
 */
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "shell/models/EphemeridesStudies.h"

using namespace RecordsTestSupport;
using namespace Ulzo::Models;
using Vantel::RecordGenerators::Records::RecordType;

namespace {

class EphemeridesStudyRunTest : public WithWorkerPool {};

template <class TStudy>
RecordType TypeOfFirstRecord() {
    TStudy study("Run", Utc(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                 MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 3));
    study.Bodies = {Mercury()};
    study.GenerateRecords(nullptr, {});
    EXPECT_EQ(study.Records.size(), 2u);
    // No test expects this fallback type, so a run without records fails the comparison instead of
    // reading past the end of an empty list.
    return study.Records.empty() ? RecordType::GeocentricAspectEphemeris : study.Records[0].Type();
}

TEST_F(EphemeridesStudyRunTest, EachKindRunsItsOwnGenerator) {
    EXPECT_EQ(TypeOfFirstRecord<GeocentricEphemeridesStudy>(), RecordType::GeocentricEphemeris);
    EXPECT_EQ(TypeOfFirstRecord<TopocentricEphemeridesStudy>(), RecordType::TopocentricEphemeris);
    EXPECT_EQ(TypeOfFirstRecord<HeliocentricEphemeridesStudy>(), RecordType::HeliocentricEphemeris);
}

}  // namespace
