#pragma once

#include <cstdint>

namespace driver {

/// How often this thread has allocated so far. A program that calls it gets a counting `operator new`.
std::uint64_t Allocations();

} // namespace driver
