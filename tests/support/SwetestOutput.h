#pragma once

#include <cstdio>
#include <memory>
#include <string>

// What `swetest`, the library's own command-line program, prints for a
// command line of it (standard error included): the tests' independent
// oracle. The arguments are the test's own numbers, never outside input.
inline std::string SwetestOutput(const std::string& arguments) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("swetest " + arguments + " 2>&1").c_str(), "r"), ::pclose);
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    return output;
}
