/*
 * Advances frame time and works out UTC from a base plus a stored shift in microseconds.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

Clock::Clock(std::optional<std::int64_t> virtualUtcMilliseconds)
    : virtual_(virtualUtcMilliseconds.has_value()), utcMicroseconds_(virtualUtcMilliseconds.value_or(0) * 1000) {}

std::int64_t Clock::UtcMilliseconds() const {
    using namespace std::chrono;
    // A virtual clock has no base: the stored value is then its whole UTC time.
    const std::int64_t base =
        virtual_ ? 0 : duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return (base + utcMicroseconds_) / 1000;
}

void Clock::BeginFrame(float delta) {
    // After a stall of 2 s the real clock reports a third of a second, a virtual one all 2.
    delta_ = virtual_ ? delta : std::min(delta, kLongestFrame);
    elapsed_ += delta_;
    ++frame_;
    if (virtual_) ShiftUtc(delta_);
}

void Clock::ShiftUtc(double seconds) {
    utcMicroseconds_ += std::llround(seconds * 1e6);
}

} // namespace engine
