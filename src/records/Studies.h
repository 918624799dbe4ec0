#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Cancellation.h"
#include "records/RecordGenerators.h"
#include "records/RecordFactories.h"
#include "records/Record.h"
#include "ephemeris/Ayanamsa.h"
#include "ephemeris/Body.h"
#include "ephemeris/CellFormat.h"
#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::Records {

class IStudy {
public:
    virtual ~IStudy() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
};

class Study : public IStudy {
public:
    Study();
    const std::string& Id() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    // Whether the study holds a setting that workspace files of schema 2,
    // which earlier versions read, have no place for.
    virtual bool UsesSettingsBeyondSchema2() const { return false; }

private:
    std::string id_;
    std::string name_;
};

// A study that computes records from a location, a frame and a date range.
// StartDateTime and EndDateTime are wall-clock times of the location's zone;
// the end is exclusive.
class GeneratorStudy : public Study {
public:
    GeneratorStudy(std::string name, std::optional<EphemerisEngine::Location> location,
                   EphemerisEngine::ZodiacSystem zodiacSystem, EphemerisEngine::CoordinateOrigin coordinateOrigin,
                   EphemerisEngine::ReferencePlane referencePlane, EphemerisEngine::LocalDateTime startDateTime,
                   EphemerisEngine::LocalDateTime endDateTime);

    // None for a study stored without one; such a study opens, but cannot run
    // until it is given a location.
    std::optional<EphemerisEngine::Location> Location;
    EphemerisEngine::ZodiacSystem ZodiacSystem;
    // What a sidereal study measures from; a tropical study keeps it unused.
    EphemerisEngine::Ayanamsa Ayanamsa;
    // How the records' cells read.
    EphemerisEngine::CellFormat CellFormat;
    EphemerisEngine::ReferencePlane ReferencePlane;
    EphemerisEngine::LocalDateTime StartDateTime;
    EphemerisEngine::LocalDateTime EndDateTime;
    std::vector<Ulzo::Records::Record> Records;

    EphemerisEngine::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin_; }
    bool UsesSettingsBeyondSchema2() const override { return !Ayanamsa.IsDefault() || !CellFormat.IsDefault(); }
    // Switching into or out of the heliocentric origin changes the bodies on offer.
    void SetCoordinateOrigin(EphemerisEngine::CoordinateOrigin origin);
    const EphemerisEngine::EphemerisBodies& EphemerisBodies() const { return *ephemerisBodies_; }
    // The location a run needs; InvalidOperationException naming the study when it has none.
    const EphemerisEngine::Location& RequireLocation() const;

    virtual std::string DefaultName() const = 0;
    // What a run made; nothing after an error or cancellation.
    struct GeneratedRecords {
        std::vector<Ulzo::Records::Record> Records;
        // The columns of the records; empty when the study builds them itself.
        std::vector<RecordMetric> Metrics;
    };
    // Receives a run's records, with its error or null.
    using RunDone = std::function<void(GeneratedRecords generated, std::exception_ptr error)>;
    // Starts a new run of the present settings. Returns once the run is under
    // way, off the calling thread; `done` then gets its end once, on the
    // thread that ended it. The run writes nothing of the study: its owner
    // hands the records to AdoptRun on the thread the study belongs to. Keep
    // the study alive until `done`. May throw instead, before the run starts.
    virtual void StartGenerating(ProgressSink progress, Core::CancellationToken token, RunDone done) = 0;
    // Makes a run's records the study's, replacing Records.
    virtual void AdoptRun(GeneratedRecords generated) { Records = std::move(generated.Records); }
    // StartGenerating and AdoptRun, waiting for the end: for callers that may
    // block (tools and tests), never the UI thread. An error or cancellation
    // leaves Records empty.
    void GenerateRecords(ProgressSink progress, Core::CancellationToken token);
    // Refuses what the window would not let a user choose: enumeration values
    // a newer version may have stored, a location, date or interval out of
    // range (StoredSettingsRules).
    virtual void ValidateStoredSettings();
    // Removes stored bodies the current tables no longer offer; returns how many.
    virtual int DropUnofferedBodies() { return 0; }
    // What reading a study from a file finishes with.
    void OnDeserialized();

protected:
    // Removes from `bodies` those the table does not offer; returns the
    // positions they held.
    std::vector<size_t> DropUnoffered(std::vector<EphemerisEngine::Body>& bodies) const;

private:
    EphemerisEngine::CoordinateOrigin coordinateOrigin_;
    std::unique_ptr<EphemerisEngine::EphemerisBodies> ephemerisBodies_;
};

class RecordGeneratorStudy : public GeneratorStudy {
public:
    using GeneratorStudy::GeneratorStudy;

    // Time of day added to the date of StartDateTime to form the first instant.
    EphemerisEngine::Ticks StartTime{0};
    int Interval = 1;
    EphemerisEngine::TimeUnit TimeUnit = EphemerisEngine::TimeUnit::Days;
    // Steps of a day or longer keep the first step's wall-clock time across
    // the zone's offset changes; otherwise steps are fixed in universal time.
    bool KeepClockTime = false;
    // What the start, the end, the steps and the Date Time column are read
    // in; the location's civil time unless chosen otherwise.
    EphemerisEngine::TimeScale TimeScale = EphemerisEngine::TimeScale::Local;
    // The columns of each record's instant shown beside Date Time; none unless chosen.
    Ulzo::Records::TimeColumns TimeColumns;
    // When set, a run hands its records to it range by range, in order, as
    // they are made, and its end gets none (see InOrderRanges).
    RangeSink StreamedRanges;

    bool UsesSettingsBeyondSchema2() const override;

    // The columns of the records; rebuilt on first use for a study read from a
    // file with records.
    const std::vector<RecordMetric>& RecordMetrics();
    std::vector<RecordMetric> BuildRecordMetricSpec();

    void StartGenerating(ProgressSink progress, Core::CancellationToken token, RunDone done) override;
    void AdoptRun(GeneratedRecords generated) override;
    void ValidateStoredSettings() override;

    EphemerisEngine::LocalDateTime FirstInstant() const;
    // About how many records a run of the present settings makes, before it
    // runs; not finite when the interval is below 1.
    double ExpectedRecordCount() const;
    // How many cells each record of a run holds.
    virtual std::size_t CellsPerRecord() const { return 0; }

protected:
    virtual std::shared_ptr<Ulzo::Records::BaseRecordFactory> CreateRecordFactory(
        EphemerisEngine::Ephemeris& ephemeris) = 0;
    // Queues the run on the Swiss Ephemeris workers and returns; `end` gets
    // its records or error. The run keeps `ephemeris` and `factory` until then.
    virtual void StartGenerator(std::shared_ptr<EphemerisEngine::Ephemeris> ephemeris,
                                EphemerisEngine::LocalDateTime firstInstant,
                                std::shared_ptr<Ulzo::Records::BaseRecordFactory> factory, ProgressSink progress,
                                Core::CancellationToken token, RunEnd end) = 0;

private:
    std::vector<RecordMetric> recordMetrics_;
};

class EphemeridesStudy : public RecordGeneratorStudy {
public:
    EphemeridesStudy(std::string name, std::optional<EphemerisEngine::Location> location,
                     EphemerisEngine::ZodiacSystem zodiacSystem, EphemerisEngine::CoordinateOrigin coordinateOrigin,
                     EphemerisEngine::ReferencePlane referencePlane, EphemerisEngine::LocalDateTime startDateTime,
                     EphemerisEngine::LocalDateTime endDateTime);

    std::vector<EphemerisEngine::Body> Bodies;
    std::vector<EphemerisEngine::EphemerisMetric> Metrics;
    // Degrees the Chart tab draws across its longitudes, such as natal positions.
    std::vector<double> ChartReferenceLines;

    bool UsesSettingsBeyondSchema2() const override {
        return RecordGeneratorStudy::UsesSettingsBeyondSchema2() || !ChartReferenceLines.empty();
    }

    std::string DefaultName() const override { return "Ephemeris"; }
    std::size_t CellsPerRecord() const override {
        return TimeColumns.Count() + Bodies.size() * EphemerisRecordFactory::CellsPerBody;
    }
    // Also removes the dropped bodies' cells from the stored records, so that
    // the columns and the cells keep lining up.
    int DropUnofferedBodies() override;
    // Also refuses metric codes this version does not know.
    void ValidateStoredSettings() override;

    // A study of the same kind with this one's id, name and settings but none
    // of its records, which are not even looked at: copying a study costs the
    // same whatever it holds.
    std::shared_ptr<EphemeridesStudy> CopyWithoutRecords() const;
    // The same with this one's records: what a save writes while the study
    // itself may change. Records are shared references, so the records cost
    // a reference count each.
    std::shared_ptr<EphemeridesStudy> Snapshot() const;

    // How many records a run of the present settings makes, counted from its
    // steps without computing any (see CountRecords). Throws what a run
    // would throw for settings it cannot take.
    int64_t CountRecordsOfRun() const;

protected:
    // An empty study of this one's kind. A kind derived from this class gives
    // its own, or its studies cannot be copied.
    virtual std::shared_ptr<EphemeridesStudy> NewOfKind(
        std::string name, std::optional<EphemerisEngine::Location> location, EphemerisEngine::ZodiacSystem zodiacSystem,
        EphemerisEngine::CoordinateOrigin coordinateOrigin, EphemerisEngine::ReferencePlane referencePlane,
        EphemerisEngine::LocalDateTime startDateTime, EphemerisEngine::LocalDateTime endDateTime) const;
    std::shared_ptr<Ulzo::Records::BaseRecordFactory> CreateRecordFactory(
        EphemerisEngine::Ephemeris& ephemeris) override;
    // The generator of a run of the present settings over `ephemeris`.
    std::shared_ptr<EphemerisRecordGeneratorBase> NewGenerator(EphemerisEngine::Ephemeris& ephemeris,
                                                               EphemerisEngine::LocalDateTime firstInstant) const;
    void StartGenerator(std::shared_ptr<EphemerisEngine::Ephemeris> ephemeris,
                        EphemerisEngine::LocalDateTime firstInstant,
                        std::shared_ptr<Ulzo::Records::BaseRecordFactory> factory, ProgressSink progress,
                        Core::CancellationToken token, RunEnd end) override;
};

}  // namespace Ulzo::Records
