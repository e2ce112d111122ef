#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The engine's log, on standard error unless a sink is set. Safe on any thread.
class Log {
public:
    enum class Level {
        Debug,   ///< developer traces; shown only with KESTROVA_DEBUG in the environment
        Warning, ///< the outside world misbehaved, and the game goes on
        Error    ///< a fault in the program or its assets; fails any test in which it happens
    };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Debug(std::string_view message) { Write(Level::Debug, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }

    /// Returns the sink that was set before. An empty one stands for standard error.
    static Sink SetSink(Sink sink);

private:
    static void Write(Level level, std::string_view message);
};

} // namespace engine
