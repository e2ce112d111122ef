/*
 * Takes figures about the running process and prints them. Memory comes from Linux's /proc and the
 * launch time from the environment; where either is missing, an exception takes the place of a
 * false figure.
 */
#include "benchmark/Figures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

namespace benchmark {

namespace {

double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    // A line such as "VmRSS:   2048 kB" gives 2: `stod` skips the blanks and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    throw std::runtime_error("the system doesn't tell the memory in use");
}

} // namespace

void Report(std::string_view name, double value) {
    std::cout << name << ' ' << value << std::endl;
}

double SecondsSinceLaunch() {
    const char* launched = std::getenv("KESTROVA_LAUNCHED");
    if (!launched) throw std::runtime_error("KESTROVA_LAUNCHED is not set; scripts/bench does that");
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return now.count() - std::stod(launched);
}

double Megabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is rounded down: of 10 values, a share of 0.99 takes index 8, and 1 takes the
    // last.
    return values.at(std::size_t(share * double(values.size() - 1)));
}

} // namespace benchmark
