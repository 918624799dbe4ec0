// Ctrl+C stops a run: the workers stop and no output file is left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "TempFolder.h"
#include "UlzoProcess.h"

namespace {

bool HoldsAnyFile(const std::filesystem::path& folder) {
    return std::filesystem::directory_iterator(folder) != std::filesystem::directory_iterator();
}

TEST(Interrupt, EndsWithStatusThreeAndNoOutputFile) {
    TempFolder scratch;
    const auto target = scratch.Path() / "century.csv";
    QProcess ulzo;
    // Ten bodies hourly over a century: minutes of work, far more than the wait.
    UlzoProcess::Start(ulzo, {"table", "--bodies", "Sun,Moon,Mercury,Venus,Mars,Jupiter,Saturn,Uranus,Neptune,Pluto",
                              "--latitude", "51.5", "--longitude", "0", "--start", "1950-01-01", "--end", "2050-01-01",
                              "--unit", "hours", "--csv", UlzoProcess::Path(target)});
    // Once the file beside the target is there, ranges are being written.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HoldsAnyFile(scratch.Path()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(HoldsAnyFile(scratch.Path()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(static_cast<pid_t>(ulzo.processId()), SIGINT);

    const auto ended = UlzoProcess::Finish(ulzo);
    EXPECT_EQ(ended.Status, 3) << ended.Err;
    EXPECT_FALSE(HoldsAnyFile(scratch.Path()));
}

}  // namespace
