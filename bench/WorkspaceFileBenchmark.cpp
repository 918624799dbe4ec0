// Saving and opening a workspace of 1,000,000 records (10 bodies x 5 metrics):
// the save against a fast JSON writer's dump+fsync of the same document, the
// open against a fast JSON reader parsing the same bytes, the memory a save
// takes beyond the records, and the memory per record after an open against
// the same records made as a run makes them. Each figure is printed at the end.
// Run with --benchmark_repetitions=3 for medians. Needs rapidjson (bench only);
// without it the anchors are left out.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "MillionDocument.h"
#include "ProcessFigures.h"
#include "RatioReporter.h"
#include "services/AtomicFileWriter.h"
#include "services/FileChunkReader.h"
#include "workspace_models/EphemeridesStudies.h"
#include "workspace_models/SchemaVersionScan.h"
#include "workspace_models/UlzoJsonSerializerContext.h"
#include "workspace_models/WorkspaceFileReader.h"

#if __has_include(<rapidjson/reader.h>)
#define ULZO_BENCH_ANCHORS 1
#include <rapidjson/filereadstream.h>
#include <rapidjson/filewritestream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#endif

using namespace Ulzo::EphemerisEngine;
using Ulzo::WorkspaceModels::UlzoJsonSerializerContext;

namespace {

std::filesystem::path Folder() {
    const auto folder = std::filesystem::current_path() / "workspace-bench";
    std::filesystem::create_directories(folder);
    return folder;
}
std::filesystem::path WorkspacePath() { return Folder() / "Million.ulzo"; }

const Ulzo::WorkspaceModels::WorkspaceDocument& MillionDocument() {
    static const Ulzo::WorkspaceModels::WorkspaceDocument document = MillionRecordDocument();
    return document;
}

// Starts the peak over again, where the kernel allows it.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Save() {
    Ulzo::Services::AtomicFileWriter::Write(WorkspacePath(), [](std::ostream& stream) {
        UlzoJsonSerializerContext::WriteDocument(MillionDocument(), stream);
    });
}

std::shared_ptr<Ulzo::WorkspaceModels::WorkspaceDocument> Open() {
    Ulzo::Services::FileChunkReader file(WorkspacePath().string());
    Ulzo::WorkspaceModels::TryReadSchemaVersion(file);
    return Ulzo::WorkspaceModels::WorkspaceFileReader::ReadDocument(file);
}

void SaveWorkspace(benchmark::State& state) {
    for (auto _ : state) Save();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(WorkspacePath())));
}
BENCHMARK(SaveWorkspace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void OpenWorkspace(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Open());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(WorkspacePath())));
}
BENCHMARK(OpenWorkspace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef ULZO_BENCH_ANCHORS
// The same document through rapidjson's indenting writer straight from the
// records, then fsync: the writer's own speed, no tree built.
void AnchorDumpAndSync(benchmark::State& state) {
    const auto path = Folder() / "Anchor.json";
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "wb");
        rapidjson::FileWriteStream stream(file, buffer.data(), buffer.size());
        rapidjson::PrettyWriter<rapidjson::FileWriteStream, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(stream);
        writer.SetIndent(' ', 2);
        writer.StartObject();
        writer.Key("SchemaVersion");
        writer.Int(2);
        writer.Key("Studies");
        writer.StartArray();
        writer.StartObject();
        writer.Key("Records");
        writer.StartArray();
        for (const auto& record : MillionRecords()) {
            writer.StartObject();
            writer.Key("DateTimeUtc");
            writer.String(record.DateTimeUtc().ToString().c_str());
            writer.Key("DateTime");
            writer.String("2000-01-01T00:00:00");
            writer.Key("RecordType");
            writer.Int(static_cast<int>(record.Type()));
            writer.Key("RecordTypeName");
            const auto name = record.RecordTypeName();
            writer.String(name.data(), static_cast<rapidjson::SizeType>(name.size()));
            writer.Key("RecordMetrics");
            writer.StartArray();
            for (const auto cell : record.RecordMetrics())
                writer.String(cell.data(), static_cast<rapidjson::SizeType>(cell.size()));
            writer.EndArray();
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
        writer.EndArray();
        writer.EndObject();
        stream.Flush();
        ::fsync(::fileno(file));
        std::fclose(file);
    }
}
BENCHMARK(AnchorDumpAndSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// rapidjson parsing the saved file, checking its UTF-8, building nothing.
void AnchorParse(benchmark::State& state) {
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        FILE* file = std::fopen(WorkspacePath().c_str(), "rb");
        rapidjson::FileReadStream stream(file, buffer.data(), buffer.size());
        rapidjson::BaseReaderHandler<> handler;
        rapidjson::Reader reader;
        const bool parsed = reader.Parse<rapidjson::kParseValidateEncodingFlag>(stream, handler);
        std::fclose(file);
        if (!parsed) state.SkipWithError("rapidjson refused the file");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(WorkspacePath())));
}
BENCHMARK(AnchorParse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace

int main(int argc, char** argv) {
    // The records as a run leaves them, and what they cost.
    const long beforeRecords = ReadStatusKiB("VmRSS:");
    const auto& document = MillionDocument();
    const long recordsKiB = ReadStatusKiB("VmRSS:") - beforeRecords;

    // A save's peak beyond the records it writes.
    ResetPeak();
    const long beforeSave = ReadStatusKiB("VmRSS:");
    Save();
    const long savePeakKiB = ReadStatusKiB("VmHWM:") - beforeSave;

    // An open's records, and whether they are the saved ones.
    const long beforeOpen = ReadStatusKiB("VmRSS:");
    auto opened = Open();
    const long openedKiB = ReadStatusKiB("VmRSS:") - beforeOpen;
    const auto& saved = dynamic_cast<const Ulzo::Records::GeneratorStudy&>(*document.Studies[0]);
    const auto& read = dynamic_cast<const Ulzo::Records::GeneratorStudy&>(*opened->Studies[0]);
    bool equal = saved.Records.size() == read.Records.size();
    for (std::size_t i = 0; equal && i < saved.Records.size(); ++i)
        equal = saved.Records[i].DateTimeUtc() == read.Records[i].DateTimeUtc() &&
                saved.Records[i].DateTime() == read.Records[i].DateTime() &&
                saved.Records[i].RecordMetrics() == read.Records[i].RecordMetrics();
    opened.reset();

    InitializeInterleaved(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double count = static_cast<double>(MillionRecordCount);
    const double megabytes = static_cast<double>(std::filesystem::file_size(WorkspacePath())) / 1e6;
    std::printf("\nSave then open of %d records (%.0f MB): %s\n", MillionRecordCount, megabytes,
                equal ? "opens, records equal" : "RECORDS DIFFER");
    std::printf("Memory per record: %.0f B after a run, %.0f B after an open (%.2fx)\n", recordsKiB * 1024.0 / count,
                openedKiB * 1024.0 / count, static_cast<double>(openedKiB) / static_cast<double>(recordsKiB));
    std::printf("Save peak beyond the records: %.1f MiB\n", savePeakKiB / 1024.0);
    if (const auto ratio = reporter.Ratio("SaveWorkspace", "AnchorDumpAndSync"))
        std::printf("Save: %.2fx the anchor's dump+fsync\n", *ratio);
    if (const auto ratio = reporter.Ratio("AnchorParse", "OpenWorkspace"))
        std::printf("Open throughput: %.0f%% of the anchor's parse\n", *ratio * 100);
    std::filesystem::remove_all(Folder());
    return 0;
}
