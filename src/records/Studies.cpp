/*
 * Turns a study's settings into records, and checks those settings after loading. A loaded study
 * is validated first and then loses the bodies its origin does not offer, along with their cells.
 * A run passes from GenerateRecords through StartGenerating to StartGenerator, and its result
 * comes back through callbacks to AdoptRun, which replaces the records and their columns together.
 * The settings, the order of Bodies and the cells of each record must agree, since cells are found
 * by position alone.
 */
#include "records/Studies.h"

#include <algorithm>
#include <future>
#include <typeinfo>

#include "core/Exceptions.h"
#include "core/Guid.h"
#include "core/Logging.h"
#include "ephemeris/Ephemeris.h"
#include "records/SettingsBeyondSchema2.h"
#include "records/StoredSettingsRules.h"

namespace Ulzo::Records {

using namespace Ulzo::EphemerisEngine;

namespace {

std::string Holder(const Study& study) { return "The study '" + study.Name() + "' has"; }

}  // namespace

// A new study starts with an id of its own; CopyWithoutRecords replaces it with the id of the
// study it copies.
Study::Study() : id_(Core::NewGuid()) {}

// The body table is built for the same origin that coordinateOrigin_ starts with.
// SetCoordinateOrigin keeps the two in step afterwards, and DropUnoffered looks bodies up in the
// table.
GeneratorStudy::GeneratorStudy(std::string name, std::optional<EphemerisEngine::Location> location,
                               EphemerisEngine::ZodiacSystem zodiacSystem,
                               EphemerisEngine::CoordinateOrigin coordinateOrigin,
                               EphemerisEngine::ReferencePlane referencePlane, LocalDateTime startDateTime,
                               LocalDateTime endDateTime)
    : Location(std::move(location)),
      ZodiacSystem(zodiacSystem),
      ReferencePlane(referencePlane),
      StartDateTime(startDateTime),
      EndDateTime(endDateTime),
      coordinateOrigin_(coordinateOrigin),
      ephemerisBodies_(EphemerisBodiesFactory::Build(coordinateOrigin)) {
    SetName(std::move(name));
}

void GeneratorStudy::SetCoordinateOrigin(EphemerisEngine::CoordinateOrigin origin) {
    if (origin == coordinateOrigin_) return;
    // Compares the old origin with the new one, so it must come before the assignment below. If
    // building the table throws, the study still has its old origin and old table.
    if (EphemerisEngine::EphemerisBodies::IsUpdateNeeded(coordinateOrigin_, origin)) {
        ephemerisBodies_ = EphemerisBodiesFactory::Build(origin);
    }
    coordinateOrigin_ = origin;
}

// The reference points into the study's own Location, so it must not be kept past a change to that
// member.
const EphemerisEngine::Location& GeneratorStudy::RequireLocation() const {
    if (!Location)
        throw Core::InvalidOperationException("The study '" + Name() +
                                              "' has no location. Choose one, then run it again.");
    return *Location;
}

// Derived studies call this first and then check their own members, so a fault in these common
// settings is the one reported. A study without a location passes here; RequireLocation refuses it
// when a generator is needed.
void GeneratorStudy::ValidateStoredSettings() {
    const std::string holder = Holder(*this);
    StoredSettingsRules::CheckDefined(holder, "ZodiacSystem", ZodiacSystem);
    StoredSettingsRules::CheckDefined(holder, "CoordinateOrigin", coordinateOrigin_);
    StoredSettingsRules::CheckDefined(holder, "ReferencePlane", ReferencePlane);
    StoredSettingsRules::CheckAyanamsa(holder, Ayanamsa);
    StoredSettingsRules::CheckCellFormat(holder, CellFormat);
    if (Location) StoredSettingsRules::CheckLocation(holder, *Location);
    StoredSettingsRules::CheckDate(holder, "StartDateTime", StartDateTime);
    StoredSettingsRules::CheckDate(holder, "EndDateTime", EndDateTime);
}

void GeneratorStudy::OnDeserialized() {
    // Validation comes first because it may throw: a refused study then still has all its bodies
    // and records.
    ValidateStoredSettings();
    DropUnofferedBodies();
}

// Removes the unoffered bodies, keeping the order of the rest, and returns the positions they had
// in the original list, in ascending order. With bodies A, B, C and B not offered, the list
// becomes A, C and the result is {1}. DropUnofferedBodies needs those old positions to find the
// matching cells.
std::vector<size_t> GeneratorStudy::DropUnoffered(std::vector<Body>& bodies) const {
    std::vector<size_t> dropped;
    std::vector<Body> kept;
    kept.reserve(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (ephemerisBodies_->GetBody(bodies[i].Nbr()).Type() == BodyType::Undefined) {
            dropped.push_back(i);
        } else {
            kept.push_back(bodies[i]);
        }
    }
    bodies = std::move(kept);
    return dropped;
}

bool RecordGeneratorStudy::UsesSettingsBeyondSchema2() const { return !SettingsBeyondSchema2::Of(*this).IsDefault(); }

LocalDateTime RecordGeneratorStudy::FirstInstant() const {
    // Only the date of StartDateTime counts; its time of day is replaced by StartTime. A start of
    // 2024-03-05 14:30 with a StartTime of 06:00 gives 2024-03-05 06:00. Flooring goes back to the
    // day's start for dates before the clock's epoch too, where truncation would land on the
    // following day.
    return std::chrono::floor<std::chrono::days>(StartDateTime) + StartTime;
}

double RecordGeneratorStudy::ExpectedRecordCount() const {
    // Wall-clock days are close enough: a zone's offset moves the count by a
    // few steps at most.
    const double days = std::chrono::duration<double, std::chrono::days::period>(EndDateTime - FirstInstant()).count();
    // The span is passed as fractional days from 0, so 36 hours become 1.5. CountRecordsOfRun
    // gives the count by the generator's own steps.
    return SteppingRecordGeneratorBase::ExpectedRecordCount(0, days, Interval, TimeUnit);
}

// Sets up a calculator and a factory just to ask for the columns; no record is generated. The
// result reflects the settings as they are at the time of the call.
std::vector<RecordMetric> RecordGeneratorStudy::BuildRecordMetricSpec() {
    Ephemeris ephemeris = EphemerisFactory::Build(ZodiacSystem, CoordinateOrigin(), ReferencePlane, Ayanamsa);
    return CreateRecordFactory(ephemeris)->RecordMetrics();
}

const std::vector<RecordMetric>& RecordGeneratorStudy::RecordMetrics() {
    // Covers records that did not come from AdoptRun, such as those in a Snapshot: their columns
    // are built on the first request and then kept. Without records the list stays empty and
    // nothing is built.
    if (recordMetrics_.empty() && !Records.empty()) recordMetrics_ = BuildRecordMetricSpec();
    return recordMetrics_;
}

void GeneratorStudy::GenerateRecords(ProgressSink progress, Core::CancellationToken token) {
    // Clears the previous records and columns before starting, so a run that fails leaves the
    // study empty rather than showing old results under changed settings.
    AdoptRun({});
    // The promise is shared with the callback, which may still be inside set_value when the
    // waiting thread wakes and leaves this method. A promise on the stack could be destroyed at
    // that moment.
    auto ended = std::make_shared<std::promise<GeneratedRecords>>();
    std::future<GeneratedRecords> end = ended->get_future();
    StartGenerating(std::move(progress), std::move(token),
                    [ended](GeneratedRecords generated, std::exception_ptr error) {
                        if (error)
                            ended->set_exception(error);
                        else
                            ended->set_value(std::move(generated));
                    });
    // Blocks until the run has ended. An error passed to the callback is thrown again here, before
    // AdoptRun is reached.
    AdoptRun(end.get());
}

// Reads the settings here and hands the records and their columns back, so
// that the run, wherever it ends, leaves the study to the thread that owns it.
void RecordGeneratorStudy::StartGenerating(ProgressSink progress, Core::CancellationToken token, RunDone done) {
    // A place off the globe gives the library's values no meaning, if any.
    if (Location) StoredSettingsRules::CheckLocation(Holder(*this), *Location);
    const LocalDateTime firstInstant = FirstInstant();
    // Held by shared pointer because the run may outlast this call; StartGenerator's callback
    // keeps it alive until the end.
    auto ephemeris =
        std::make_shared<Ephemeris>(EphemerisFactory::Build(ZodiacSystem, CoordinateOrigin(), ReferencePlane, Ayanamsa));
    ephemeris->SetTerrestrialTime(TimeScale == EphemerisEngine::TimeScale::Tt);
    std::shared_ptr<BaseRecordFactory> factory = CreateRecordFactory(*ephemeris);
    // The columns must be read now, since the factory is moved away in the next call.
    std::vector<RecordMetric> metrics = factory->RecordMetrics();
    StartGenerator(std::move(ephemeris), firstInstant, std::move(factory), std::move(progress), std::move(token),
                   [metrics = std::move(metrics), done = std::move(done)](std::vector<Record> records,
                                                                          std::exception_ptr error) mutable {
                       GeneratedRecords generated;
                       // A failed run hands over an empty result beside the error, never a partial
                       // set of records. The columns are moved out, so this callback can serve one
                       // run only.
                       if (!error) generated = {std::move(records), std::move(metrics)};
                       done(std::move(generated), error);
                   });
}

// Records and columns are replaced as a pair so that the columns always describe the records held.
// An empty argument clears both.
void RecordGeneratorStudy::AdoptRun(GeneratedRecords generated) {
    Records = std::move(generated.Records);
    recordMetrics_ = std::move(generated.Metrics);
}

void RecordGeneratorStudy::ValidateStoredSettings() {
    GeneratorStudy::ValidateStoredSettings();
    StoredSettingsRules::CheckDefined(Holder(*this), "TimeUnit", TimeUnit);
    StoredSettingsRules::CheckDefined(Holder(*this), "TimeScale", TimeScale);
    StoredSettingsRules::CheckInterval(Holder(*this), Interval);
}

EphemeridesStudy::EphemeridesStudy(std::string name, std::optional<EphemerisEngine::Location> location,
                                   EphemerisEngine::ZodiacSystem zodiacSystem,
                                   EphemerisEngine::CoordinateOrigin coordinateOrigin,
                                   EphemerisEngine::ReferencePlane referencePlane, LocalDateTime startDateTime,
                                   LocalDateTime endDateTime)
    : RecordGeneratorStudy(std::move(name), std::move(location), zodiacSystem, coordinateOrigin, referencePlane,
                           startDateTime, endDateTime) {}

void EphemeridesStudy::ValidateStoredSettings() {
    RecordGeneratorStudy::ValidateStoredSettings();
    for (const EphemerisMetric metric : Metrics) StoredSettingsRules::CheckDefined(Holder(*this), "Metrics", metric);
    StoredSettingsRules::CheckReferenceLines(Holder(*this), ChartReferenceLines);
}

// Returns how many bodies were dropped, and removes their cells from each record so that the
// remaining cells still line up with Bodies.
int EphemeridesStudy::DropUnofferedBodies() {
    // Taken before DropUnoffered shortens the list, because the stored records were laid out for
    // the original number of bodies.
    const size_t storedBodies = Bodies.size();
    const std::vector<size_t> dropped = DropUnoffered(Bodies);
    if (dropped.empty()) return 0;

    const auto logger = Core::GetLogger("Vantel.RecordGenerators.Studies.EphemeridesStudy");
    constexpr size_t cells = EphemerisRecordFactory::CellsPerBody;
    // The time columns' cells lead each record and stay.
    const size_t leading = TimeColumns.Count();
    // Each record must hold the time cells followed by one equal block per stored body. If a body
    // took 4 cells, 2 time columns and 3 bodies would need 2 + 3 * 4 = 14. With no records the
    // test passes and the loop below has nothing to do.
    const bool recordsMatchBodies = std::all_of(Records.begin(), Records.end(), [&](const Record& record) {
        return record.RecordMetrics().size() == leading + storedBodies * cells;
    });
    if (!recordsMatchBodies) {
        // Without the body-by-body layout there is no telling which cells
        // belonged to the dropped bodies; stale columns would mislabel values.
        logger.LogWarning("The study {StudyName} lost {Count} bodies this version does not offer, and its records "
                          "did not match its bodies; the records were removed",
                          Name(), dropped.size());
        Records.clear();
        return static_cast<int>(dropped.size());
    }
    for (Record& record : Records) {
        std::vector<std::string> kept;
        kept.reserve(leading + Bodies.size() * cells);
        const auto metrics = record.RecordMetrics();
        for (size_t cell = 0; cell < leading; ++cell) kept.emplace_back(metrics[cell]);
        // Walks the stored bodies and the dropped positions together, which works because the
        // positions ascend. With 2 time columns and blocks of 4, dropping body 1 of 3 keeps cells
        // 0 to 5 and 10 to 13, skipping 6 to 9.
        for (size_t body = 0, next = 0; body < storedBodies; ++body) {
            if (next < dropped.size() && dropped[next] == body) {
                ++next;
                continue;
            }
            for (size_t cell = leading + body * cells; cell < leading + (body + 1) * cells; ++cell)
                kept.emplace_back(metrics[cell]);
        }
        // The record is built anew with the reduced cells; its times and type are carried over
        // unchanged.
        record = Record(record.DateTimeUtc(), record.DateTime(), record.Type(), record.RecordTypeName(), kept);
    }
    if (!Records.empty()) {
        logger.LogWarning("The study {StudyName} lost {Count} bodies this version does not offer; their columns were "
                          "removed from its records",
                          Name(), dropped.size());
    }
    return static_cast<int>(dropped.size());
}

// Copies the settings but neither the records nor their columns. NewOfKind takes the constructor's
// settings and the rest are assigned one by one below, so a setting added to the class must be
// added here too or copies will silently have its default.
std::shared_ptr<EphemeridesStudy> EphemeridesStudy::CopyWithoutRecords() const {
    auto copy =
        NewOfKind(Name(), Location, ZodiacSystem, CoordinateOrigin(), ReferencePlane, StartDateTime, EndDateTime);
    // A kind without its own NewOfKind would come back as its base class.
    if (!copy || typeid(*copy) != typeid(*this))
        throw Core::NotSupportedException("The study '" + Name() + "' is of a kind that cannot be copied.");
    // The copy keeps the same id, so it stands for the same study rather than a new one.
    copy->SetId(Id());
    copy->Ayanamsa = Ayanamsa;
    copy->CellFormat = CellFormat;
    copy->ChartReferenceLines = ChartReferenceLines;
    copy->StartTime = StartTime;
    copy->Interval = Interval;
    copy->TimeUnit = TimeUnit;
    copy->KeepClockTime = KeepClockTime;
    copy->TimeScale = TimeScale;
    copy->TimeColumns = TimeColumns;
    copy->Bodies = Bodies;
    copy->Metrics = Metrics;
    return copy;
}

// Adds a copy of the records, so a later run of this study leaves the snapshot as it was. The
// columns are not copied; RecordMetrics rebuilds them from the copied settings when asked.
std::shared_ptr<EphemeridesStudy> EphemeridesStudy::Snapshot() const {
    auto snapshot = CopyWithoutRecords();
    snapshot->Records = Records;
    return snapshot;
}

std::shared_ptr<EphemeridesStudy> EphemeridesStudy::NewOfKind(
    std::string name, std::optional<EphemerisEngine::Location> location, EphemerisEngine::ZodiacSystem zodiacSystem,
    EphemerisEngine::CoordinateOrigin coordinateOrigin, EphemerisEngine::ReferencePlane referencePlane,
    LocalDateTime startDateTime, LocalDateTime endDateTime) const {
    return std::make_shared<EphemeridesStudy>(std::move(name), std::move(location), zodiacSystem, coordinateOrigin,
                                              referencePlane, startDateTime, endDateTime);
}

// An override must return an EphemerisRecordFactory or a class derived from it, because
// StartGenerator casts the result to that type and would otherwise give the generator a null
// factory.
std::shared_ptr<BaseRecordFactory> EphemeridesStudy::CreateRecordFactory(Ephemeris& ephemeris) {
    auto factory = std::make_shared<EphemerisRecordFactory>(ephemeris.GetReferencePlane(), std::nullopt, CellFormat,
                                                            TimeColumnCells(TimeColumns, TimeScale));
    // Must happen before the factory is returned, as callers ask it for its columns straight away.
    // The order of Bodies passed here is the one DropUnofferedBodies relies on.
    factory->SetupMetrics(Bodies);
    return factory;
}

// Shared by counting and running, so both step through time in the same way. The generator gets no
// record factory here; StartGenerator adds it, as counting does not need one. The caller must keep
// the ephemeris alive for as long as the generator is used.
std::shared_ptr<EphemerisRecordGeneratorBase> EphemeridesStudy::NewGenerator(Ephemeris& ephemeris,
                                                                             LocalDateTime firstInstant) const {
    std::shared_ptr<EphemerisRecordGeneratorBase> generator;
    // Asked for before the origin is looked at, so a heliocentric study without a location is
    // refused as well.
    const EphemerisEngine::Location& location = RequireLocation();
    switch (CoordinateOrigin()) {
        case CoordinateOrigin::Geocentric:
            generator = std::make_shared<GeocentricEphemerisRecordGenerator>(ephemeris, location, firstInstant,
                                                                             EndDateTime, TimeScale);
            break;
        case CoordinateOrigin::Topocentric:
            generator = std::make_shared<TopocentricEphemerisRecordGenerator>(ephemeris, location, firstInstant,
                                                                              EndDateTime, TimeScale);
            break;
        case CoordinateOrigin::Heliocentric:
            generator = std::make_shared<HeliocentricEphemerisRecordGenerator>(ephemeris, location, firstInstant,
                                                                               EndDateTime, TimeScale);
            break;
        default:
            throw Core::ArgumentException(
                "The study's coordinate origin has no ephemeris record generator. (Parameter "
                "'CoordinateOrigin') Actual value was " +
                std::to_string(static_cast<int32_t>(CoordinateOrigin())) + ".");
    }
    generator->Bodies = Bodies;
    generator->KeepsClockTime = KeepClockTime;
    return generator;
}

int64_t EphemeridesStudy::CountRecordsOfRun() const {
    // The generator a run would use, so the count follows its steps; it only
    // holds the calculator, which counting never calls.
    Ephemeris ephemeris = EphemerisFactory::Build(ZodiacSystem, CoordinateOrigin(), ReferencePlane, Ayanamsa);
    // Throws just as a run would when the study has no location or its origin has no generator.
    return NewGenerator(ephemeris, FirstInstant())->CountRecords(Interval, TimeUnit);
}

void EphemeridesStudy::StartGenerator(std::shared_ptr<Ephemeris> ephemeris, LocalDateTime firstInstant,
                                      std::shared_ptr<BaseRecordFactory> factory, ProgressSink progress,
                                      Core::CancellationToken token, RunEnd end) {
    // May throw before any work has begun. The exception then goes straight to the caller and the
    // end callback is not called.
    std::shared_ptr<EphemerisRecordGeneratorBase> generator = NewGenerator(*ephemeris, firstInstant);
    // The run needs the derived type, while CreateRecordFactory promises only the base.
    generator->RecordFactory = std::dynamic_pointer_cast<EphemerisRecordFactory>(factory);
    generator->InOrderRanges = StreamedRanges;
    // The run's end owns what the ranges use until they are all done.
    generator->Generate(Interval, TimeUnit, std::move(progress), std::move(token),
                        [generator, ephemeris, end = std::move(end)](std::vector<Record> records,
                                                                     std::exception_ptr error) {
                            end(std::move(records), error);
                        });
}

}  // namespace Ulzo::Records
