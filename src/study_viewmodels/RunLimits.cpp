/*
 * Looks at a study's settings before a run and returns the first reason it could not go through,
 * or nothing. The dates are tested first against each chosen body whose data covers a limited
 * span, then the expected number of records against the generator's size limit. Nothing is
 * computed or changed here.
 */
#include "study_viewmodels/RunLimits.h"

#include <cmath>
#include <limits>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Ephemeris.h"
#include "records/RecordGenerators.h"

namespace Ulzo::StudyViewModels {

using namespace Ulzo::EphemerisEngine;

namespace {

std::optional<RunBlock> CheckBodySpans(const Ulzo::Records::EphemeridesStudy& study) {
    // Without a place there is no zone to turn the dates into instants.
    if (!study.Location) return std::nullopt;
    // Both are filled together at the first body with a limited span and reused for the later
    // ones. A study without such a body never converts its dates.
    std::optional<double> first;
    std::optional<double> end;
    for (const Body& body : study.Bodies) {
        if (!EphemerisRange::HasLimitedSpan(body.Nbr())) continue;
        if (!first) {
            try {
                first = DateTimeUTC(study.FirstInstant(), study.Location->TimeZoneId).JulianDayNbr();
                end = DateTimeUTC(study.EndDateTime, study.Location->TimeZoneId).JulianDayNbr();
            } catch (const std::exception&) {
                // Dates the zone cannot place are the run's to report.
                return std::nullopt;
            }
        }
        const auto advice = [](const std::string& span) {
            return span + " Move the dates within it or leave the body out.";
        };
        // The start is tested before the end, so when both lie outside a body's span the block
        // names StartDate.
        if (auto message = EphemerisRange::TryDescribeUT(body.Nbr(), *first))
            return RunBlock{RunSetting::StartDate, advice(*message)};
        // The end is excluded: the last step falls before it.
        if (auto message = EphemerisRange::TryDescribeUT(body.Nbr(), std::nextafter(*end, -1.0)))
            return RunBlock{RunSetting::EndDate, advice(*message)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<RunBlock> RunLimits::Check(const Ulzo::Records::EphemeridesStudy& study) {
    if (auto block = CheckBodySpans(study)) return block;
    // Asked last, so a study that fails both checks is told about its dates first. The refusal
    // text comes from the generator's base class, and the block points to the interval.
    if (auto refusal = Ulzo::Records::SteppingRecordGeneratorBase::SizeRefusal(study.ExpectedRecordCount(),
                                                                               study.CellsPerRecord()))
        return RunBlock{RunSetting::Interval, *refusal};
    return std::nullopt;
}

}  // namespace Ulzo::StudyViewModels
