// What records cost once generated: the bytes one record occupies against the
// 400 bytes of its raw positions (10 bodies x 5 doubles), and the speed of the
// CSV export against a raw write+fsync of the same number of bytes to the same
// folder. Each ratio is printed at the end.
// Run with --benchmark_repetitions=5 for medians.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "EphemerisBenchmarks.h"
#include "Greenwich.h"
#include "TenBodies.h"
#include "records/RecordsExporterService.h"
#include "records/Studies.h"

using namespace Ulzo::EphemerisEngine;
using namespace Ulzo::Records;

namespace {

constexpr double kRawBytesPerRecord = 10 * 5 * sizeof(double);

// Ten bodies, daily over a century: 36,525 records.
Ulzo::Records::EphemeridesStudy& CenturyStudy() {
    static Ulzo::Records::EphemeridesStudy study = [] {
        Ulzo::Records::EphemeridesStudy made("Century", GreenwichLocation("Europe/London"), ZodiacSystem::Tropical,
                                             CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                             MakeLocalDateTime(1950, 1, 1), MakeLocalDateTime(2050, 1, 1));
        made.Bodies = TenBodies();
        made.GenerateRecords(nullptr, {});
        return made;
    }();
    return study;
}

std::filesystem::path BenchFolder() {
    const auto folder = std::filesystem::current_path() / "records-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// Counts what the export hands over and drops it.
struct DiscardingBuffer : std::streambuf {
    std::uintmax_t bytes = 0;
    std::streamsize xsputn(const char*, std::streamsize count) override {
        bytes += static_cast<std::uintmax_t>(count);
        return count;
    }
    int_type overflow(int_type ch) override {
        ++bytes;
        return traits_type::not_eof(ch);
    }
};

void WriteCenturyCsv(std::ostream& stream) {
    auto& study = CenturyStudy();
    Ulzo::Records::RecordsExporterService::WriteStudyForm(stream, study.RecordMetrics(), study.Records,
                                                          study.ReferencePlane);
}

// The size of the export, known before any benchmark runs, so that the raw
// write writes the same number of bytes whatever the order of the runs.
std::uintmax_t ExportedBytes() {
    static const std::uintmax_t bytes = [] {
        DiscardingBuffer counter;
        std::ostream stream(&counter);
        WriteCenturyCsv(stream);
        return counter.bytes;
    }();
    return bytes;
}

void BytesPerRecord(benchmark::State& state) {
    auto& records = CenturyStudy().Records;
    double bytes = 0;
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& record : records) total += record.BlockSize() + sizeof(Ulzo::Records::Record);
        bytes = static_cast<double>(total) / static_cast<double>(records.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes/record"] = bytes;
    state.counters["grid bytes/record"] = sizeof(Ulzo::Records::Record);
    state.counters["vs raw"] = bytes / kRawBytesPerRecord;
}

void CsvExport(benchmark::State& state) {
    auto& study = CenturyStudy();
    const auto target = BenchFolder() / "export.csv";
    Ulzo::Records::RecordsExporterService exporter;
    for (auto _ : state) exporter.ExportToCsv(target, study.RecordMetrics(), study.Records, study.ReferencePlane);
    if (std::filesystem::file_size(target) != ExportedBytes()) state.SkipWithError("the file has an unexpected size");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ExportedBytes()));
}

// The export's own work, without the disk: where its time goes when the two
// around it drift apart.
void CsvFormatting(benchmark::State& state) {
    DiscardingBuffer discard;
    std::ostream stream(&discard);
    for (auto _ : state) WriteCenturyCsv(stream);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ExportedBytes()));
}

void RawWriteAndSync(benchmark::State& state) {
    const auto target = BenchFolder() / "raw.bin";
    const std::string block(std::size_t{1} << 20, 'x');
    for (auto _ : state) {
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (std::uintmax_t written = 0; written < ExportedBytes();) {
            const auto size = std::min<std::uintmax_t>(block.size(), ExportedBytes() - written);
            if (::write(fd, block.data(), size) <= 0) break;
            written += size;
        }
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ExportedBytes()));
}

BENCHMARK(BytesPerRecord)->Iterations(3);
BENCHMARK(CsvExport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1)->Repetitions(7);
BENCHMARK(CsvFormatting)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1)->Repetitions(7);
BENCHMARK(RawWriteAndSync)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    return RunEphemerisBenchmarks(argc, argv, 1, [](const RatioReporter& reporter) {
        if (const auto ratio = reporter.Ratio("RawWriteAndSync", "CsvExport"))
            std::printf("\nCSV export of %.1f MB: %.0f%% of the raw write+fsync speed\n", ExportedBytes() / 1e6,
                        100.0 * *ratio);
        std::filesystem::remove_all(BenchFolder());
    });
}
