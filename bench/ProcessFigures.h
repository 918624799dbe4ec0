#pragma once

#include <time.h>

#include <cstdio>
#include <fstream>
#include <string>

// The process's CPU time in seconds, all its threads together.
inline double ProcessSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A figure of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); 0 when absent.
inline long ReadStatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// Starts the process's resident peak ("VmHWM:") again from what it holds now.
inline void ResetPeakMemory() {
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}
