/*
 * Formats a time as a UTC date: 86400000 gives "1970-01-02".
 */
#include "localserver/Time.h"

#include <fmt/chrono.h>

namespace localserver {

std::string DateText(Time time) {
    return fmt::format("{:%Y-%m-%d}", fmt::gmtime(static_cast<std::time_t>(time / 1000)));
}

} // namespace localserver
