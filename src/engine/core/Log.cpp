/*
 * Sends each message to the sink or, without one, to standard error, under one lock that also
 * covers changing the sink.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {

namespace {
// Recursive, so that a sink may itself log or replace the sink without a deadlock.
std::recursive_mutex mutex;
Log::Sink currentSink;
} // namespace

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Log::Write(Level level, std::string_view message) {
    // The environment is read once, at the first message.
    static const bool traces = std::getenv("KESTROVA_DEBUG") != nullptr;
    const std::scoped_lock lock(mutex);
    // A sink also receives debug messages, whatever the environment says.
    if (currentSink) {
        currentSink(level, message);
    } else if (level != Level::Debug || traces) {
        const char* label = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "debug";
        std::fputs(fmt::format("kestrova: {}: {}\n", label, message).c_str(), stderr);
    }
}

} // namespace engine
