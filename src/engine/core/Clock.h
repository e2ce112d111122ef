#pragma once

#include "engine/core/Service.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace engine {

/// Frame time and UTC. UTC follows the system's clock, or, on a virtual clock, moves only with the frames.
class Clock : public Service<Clock> {
public:
    /// The longest frame that the real clock reports.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// A virtual clock when given its first UTC time.
    explicit Clock(std::optional<std::int64_t> virtualUtcMilliseconds = {});

    /// Seconds that the current frame lasts.
    float Delta() const { return delta_; }
    /// The sum of all frame times so far.
    double Elapsed() const { return elapsed_; }
    std::uint64_t Frame() const { return frame_; }
    /// Milliseconds since 1970. Safe on any thread.
    std::int64_t UtcMilliseconds() const;

    void BeginFrame(float delta);
    /// Moves UTC without a frame.
    void ShiftUtc(double seconds);

private:
    bool virtual_;
    float delta_ = 1.0f / 60;
    double elapsed_ = 0;
    std::uint64_t frame_ = 0;
    std::atomic<std::int64_t> utcMicroseconds_; // on the real clock: ahead of the system's
};

} // namespace engine
