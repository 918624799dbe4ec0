// `ulzo table` of a 1,000,000-record study (ten bodies, hourly, UTC) written
// to a file, beside the window's way of getting the same file: the whole run
// held in memory, then exported. Each side runs in a child process of its
// own, so its wall time and resident peak are its alone; the two files must
// be the same bytes.
//   ./build/cli_bench [folder for the two files, default /tmp]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Greenwich.h"
#include "TenBodies.h"
#include "command_line/GridColumns.h"
#include "ephemeris/EphemerisLifetime.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "records/RecordsExporterService.h"
#include "workspace_models/EphemeridesStudies.h"

namespace {

namespace SE = Ulzo::EphemerisEngine;

// The study both sides make: 1,000,000 hourly steps from 1950.
std::vector<std::string> TableArguments(const std::string& file) {
    // The end lies exactly 1,000,000 hours after the start (41,666 days and 16 hours), which sets
    // the record count. Bodies, place, scale, unit and range must stay in step with
    // RunAndExportInProcess, or the two files stop matching.
    return {"table",
            "--bodies",
            "Sun,Moon,Mercury,Venus,Mars,Jupiter,Saturn,Uranus,Neptune,Pluto",
            "--latitude",
            "51.4769",
            "--longitude",
            "0",
            "--height",
            "150",
            "--time-zone",
            "Etc/UTC",
            "--time-scale",
            "utc",
            "--start",
            "1950-01-01",
            "--end",
            "2064-01-29T16:00",
            "--unit",
            "hours",
            "--csv",
            file};
}

// The held-in-memory side, run in the child that main starts with --in-process. Its return value
// becomes that child's exit status.
int RunAndExportInProcess(const std::string& file) {
    SE::EphemerisLifetime lifetime;
    SE::EphemerisLifetime::Initialize();
    // Waits until the pool is up before any work is given to it.
    SE::SwissEphemerisThreadPool::Initialize().get();
    {
        // The inner block destroys the study and its million records before the pool is shut down.
        Ulzo::WorkspaceModels::GeocentricEphemeridesStudy study(
            "Ephemeris", GreenwichLocation("Etc/UTC"), SE::ZodiacSystem::Tropical, SE::CoordinateOrigin::Geocentric,
            SE::ReferencePlane::Ecliptic, SE::MakeLocalDateTime(1950, 1, 1), SE::MakeLocalDateTime(2064, 1, 29, 16));
        study.Bodies = TenBodies();
        // TableArguments passes no metrics option, so this list and its order have to match the
        // columns the command writes by default.
        study.Metrics = {SE::EphemerisMetric::Longitude, SE::EphemerisMetric::SignPosition,
                         SE::EphemerisMetric::Latitude, SE::EphemerisMetric::Distance, SE::EphemerisMetric::Speed};
        study.TimeScale = SE::TimeScale::Utc;
        study.TimeUnit = SE::TimeUnit::Hours;
        // Every record is in study.Records before the export starts, so this side's peak covers
        // the whole run.
        study.GenerateRecords(nullptr, {});
        Ulzo::Records::RecordsExporterService().ExportToCsv(file, Ulzo::CommandLine::GridColumns(study, nullptr),
                                                            study.Records);
    }
    SE::SwissEphemerisThreadPool::Shutdown();
    return 0;
}

struct Figures {
    double Seconds = 0;
    double PeakMegabytes = 0;
    // Stays -1 unless the child exits by itself, so a child ended by a signal never passes for a
    // success.
    int Status = -1;
};

// Forks, executes the program and waits for it. The time therefore includes process start-up and
// teardown as well as the work.
Figures Measure(const std::string& program, const std::vector<std::string>& arguments) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the argument list by this null pointer.
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        // Reached only if execv fails. _Exit skips the exit handlers and stdio buffers copied from
        // the parent, which would otherwise run or be written twice.
        std::_Exit(127);
    }
    int status = 0;
    // wait4 fills this for the one child it reaps, so the second run's peak is not mixed with the
    // first's.
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Figures figures;
    figures.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in kilobytes: 2,097,152 becomes 2048.
    figures.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    figures.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return figures;
}

bool SameBytes(const std::string& a, const std::string& b) {
    std::ifstream x(a, std::ios::binary);
    std::ifstream y(b, std::ios::binary);
    std::vector<char> p(1 << 20);
    std::vector<char> q(1 << 20);
    while (x && y) {
        x.read(p.data(), static_cast<std::streamsize>(p.size()));
        y.read(q.data(), static_cast<std::streamsize>(q.size()));
        // The last block is usually short, so only the bytes actually read are compared; unequal
        // counts mean unequal lengths.
        if (x.gcount() != y.gcount() || !std::equal(p.begin(), p.begin() + x.gcount(), q.begin())) return false;
    }
    // Equal files run out in the same pass: at 1.5 MiB each, the second read falls short on both
    // streams and ends the loop.
    return !x && !y;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the folder is read from argv[1], since Measure starts this same program
    // again with the flag there.
    if (argc == 3 && std::string(argv[1]) == "--in-process") return RunAndExportInProcess(argv[2]);
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp";
    const std::string streamed = (folder / "cli-bench-ulzo.csv").string();
    const std::string held = (folder / "cli-bench-window.csv").string();
    // Sampled before either child starts, so their own work is not in it.
    double load[3] = {0, 0, 0};
    ::getloadavg(load, 3);

    const Figures cli = Measure(ULZO_EXECUTABLE, TableArguments(streamed));
    // Starts only after the first child has ended, so the two never compete for cores or memory.
    const Figures window = Measure(argv[0], {"--in-process", held});
    const bool same = SameBytes(streamed, held);
    std::printf("load average at start: %.1f %.1f %.1f\n", load[0], load[1], load[2]);
    std::printf("%-34s %10s %14s %7s\n", "1,000,000 records to a CSV file", "wall (s)", "peak RSS (MB)", "status");
    std::printf("%-34s %10.2f %14.0f %7d\n", "ulzo table (streamed)", cli.Seconds, cli.PeakMegabytes, cli.Status);
    std::printf("%-34s %10.2f %14.0f %7d\n", "run then export (window's way)", window.Seconds, window.PeakMegabytes,
                window.Status);
    // Streamed over held: 5 s against 10 s prints 0.50, so below 1 favours the command. The size
    // is read here, before the files are removed.
    std::printf("ratio: wall %.2f, peak RSS %.2f; %llu bytes, %s\n", cli.Seconds / window.Seconds,
                cli.PeakMegabytes / window.PeakMegabytes,
                static_cast<unsigned long long>(std::filesystem::file_size(streamed)),
                same ? "the same bytes" : "THE FILES DIFFER");
    std::filesystem::remove(streamed);
    std::filesystem::remove(held);
    // Succeeds only if both children exited with 0 and the files matched, so a script can rely on
    // the exit status.
    return same && cli.Status == 0 && window.Status == 0 ? 0 : 1;
}
