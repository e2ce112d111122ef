#pragma once

// The server's notion of time.

#include <cstdint>
#include <string>

namespace localserver {

/// Milliseconds since 1970 UTC.
using Time = std::int64_t;

/// The UTC date, as "2025-03-07".
std::string DateText(Time time);

} // namespace localserver
