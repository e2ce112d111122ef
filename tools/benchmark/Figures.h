#pragma once

#include <string_view>
#include <vector>

namespace benchmark {

/// Prints "name value" on a line, for scripts/bench to gather.
void Report(std::string_view name, double value);

/// Since the time in KESTROVA_LAUNCHED, in seconds of UTC, so that loading the program counts too.
double SecondsSinceLaunch();
/// The process's resident memory, now and at its highest.
double Megabytes();
double PeakMegabytes();

/// The value that the given share of all are no greater than. There has to be one.
double Percentile(std::vector<double> values, double share);

} // namespace benchmark
