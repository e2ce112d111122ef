#pragma once

#include "platform/Options.h"

#include <span>
#include <string_view>

namespace benchmark {

/// Something to measure. Each is run in a process of its own, so that none inherits another's memory or caches.
struct Scenario {
    std::string_view name;
    void (*run)(const platform::Options&);
};

/// The first makes the returning player that the others need in their data folder.
std::span<const Scenario> Scenarios();

} // namespace benchmark
