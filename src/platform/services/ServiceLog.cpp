/*
 * Writes one line per call: the time in UTC milliseconds, the service, what happened, and the
 * parameters as name=value.
 */
#include "platform/services/ServiceLog.h"

#include "engine/core/Clock.h"

#include <fmt/format.h>

namespace platform {

namespace {
constexpr std::uintmax_t kLargest = 1 << 20;
}

ServiceLog::ServiceLog(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / "services.log";
    std::error_code missing;
    // For a file that doesn't exist, file_size returns the largest possible number, so the first
    // run takes the truncating branch, which creates it.
    file_.open(path, std::filesystem::file_size(path, missing) > kLargest ? std::ios::trunc : std::ios::app);
}

void ServiceLog::Write(std::string_view service, std::string_view what, const engine::EventParameters& parameters) {
    file_ << fmt::format("{} {}: {}", engine::Clock::Get().UtcMilliseconds(), service, what);
    for (const engine::EventParameter& parameter : parameters) {
        // The {:?} format quotes and escapes text, so a line break in a value doesn't split the
        // entry.
        if (const auto* text = std::get_if<std::string>(&parameter.value))
            file_ << fmt::format(" {}={:?}", parameter.name, *text);
        else
            file_ << fmt::format(" {}={:g}", parameter.name, std::get<double>(parameter.value));
    }
    // Flushed each time, so the entries survive a crash of the game.
    file_ << '\n' << std::flush;
}

} // namespace platform
