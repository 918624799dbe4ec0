#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/Culture.h"
#include "records/RecordRowFormatter.h"
#include "records/RecordsExporterService.h"
#include "workspace_models/EphemeridesStudies.h"
#include "workspace_models/UlzoJsonSerializerContext.h"
#include "workspace_models/WorkspaceDocument.h"

// Everything a study's records turn into outside the program, for one fixed
// study: both CSV forms as written to disk, both clipboard texts and the
// saved workspace. The files under fixtures/record-outputs were written by
// this code before records became shared blocks; the records must reach the
// user byte for byte as they did then. Needs the worker pool running.
namespace RecordOutputsOfAFixedStudy {

// New York across the change to summer time, the Sun across 0 degrees and
// Mercury turning retrograde, twice a day: 50 records of three bodies.
inline std::shared_ptr<Ulzo::WorkspaceModels::GeocentricEphemeridesStudy> MakeStudy() {
    using namespace Ulzo::EphemerisEngine;
    auto study = std::make_shared<Ulzo::WorkspaceModels::GeocentricEphemeridesStudy>(
        "Spring \"51\" run", Location("New York, NY", "America/New_York", 40.71278, -74.00597, 33),
        ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 3, 9),
        MakeLocalDateTime(2024, 4, 3));
    study->SetId("0f2c7a51-5b7e-4c1d-9a43-1c1d2e3f4a5b");
    study->Bodies = {Body(0, "Sun", "Sun", BodyType::Planet, false), Body(1, "Moon", "Moo", BodyType::Planet, false),
                     Body(2, "Mercury", "Mer", BodyType::Planet, true)};
    study->Metrics = {EphemerisMetric::Longitude, EphemerisMetric::SignPosition, EphemerisMetric::Latitude,
                      EphemerisMetric::Distance, EphemerisMetric::Speed};
    study->StartTime = std::chrono::hours(3);
    study->Interval = 12;
    study->TimeUnit = TimeUnit::Hours;
    study->GenerateRecords(nullptr, {});
    return study;
}

// A culture whose decimal comma must be quoted in the CSV, with a 12-hour clock.
inline Ulzo::Core::Culture CommaCulture() {
    Ulzo::Core::Culture culture;
    culture.DecimalSeparator = ',';
    culture.GroupSeparator = ".";
    culture.ShortDatePattern = "dd.MM.yyyy";
    culture.LongTimePattern = "h:mm:ss tt";
    return culture;
}

// File name -> content. `scratch` is an existing folder for the CSV files.
inline std::map<std::string, std::string> Outputs(const std::filesystem::path& scratch) {
    using namespace Ulzo::Records;
    const Ulzo::Core::Culture before = *Ulzo::Core::Culture::Current();
    Ulzo::Core::Culture::SetCurrent(CommaCulture());
    const auto study = MakeStudy();
    Ulzo::Core::Culture::SetCurrent(before);
    std::map<std::string, std::string> outputs;

    Ulzo::Records::RecordsExporterService exporter;
    exporter.ExportToCsv(scratch / "study-form.csv", study->RecordMetrics(), study->Records, study->ReferencePlane);
    outputs["study-form.csv"] = TempFolder::Read(scratch / "study-form.csv");
    // The grid's columns as a user may have moved and hidden them.
    const std::vector<Ulzo::Records::ExportColumn> columns{
        {"RecordMetrics[5]", "Moon Longitude"}, {"DateTime", "Date Time"},
        {"RecordTypeName", "Record Type"},      {"RecordMetrics[1]", "Sun \"Sign\""},
        {"RecordMetrics[14]", "Mercury Speed"}, {"RecordMetrics[12]", "Mercury Latitude"}};
    exporter.ExportToCsv(scratch / "grid-form.csv", columns, study->Records);
    outputs["grid-form.csv"] = TempFolder::Read(scratch / "grid-form.csv");

    std::vector<std::string> ids;
    std::vector<std::string> headers;
    for (const auto& column : columns) {
        ids.push_back(column.Id);
        headers.push_back(column.Header);
    }
    const std::vector<Ulzo::Records::Record> selected(study->Records.begin() + 10, study->Records.begin() + 30);
    const auto culture = CommaCulture();
    outputs["clipboard.txt"] = Ulzo::Records::RecordRowFormatter::ToTabDelimited(ids, headers, selected, culture);
    outputs["clipboard.md"] = Ulzo::Records::RecordRowFormatter::ToMarkdown(ids, headers, selected, culture);

    Ulzo::WorkspaceModels::WorkspaceDocument document;
    document.Workspace->Name = "Records as they were";
    document.Studies.push_back(study);
    outputs["workspace.ulzo"] = Ulzo::WorkspaceModels::UlzoJsonSerializerContext::WriteDocument(document);
    return outputs;
}

}  // namespace RecordOutputsOfAFixedStudy
