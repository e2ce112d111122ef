/*
 * Keeps calls on behalf of nodes and runs them when they are due, or at frame ends until they
 * answer false. An entry is finished once its owner tests false, whether the node died or the
 * entry was cleared here, and is erased after the loop.
 */
#include "engine/scene/Waits.h"

#include "engine/core/Clock.h"

namespace engine {

namespace {
// Sixtieths of a second don't add up exactly; without this a wait would end a frame late at random.
constexpr double kTolerance = 1e-4;
} // namespace

void Waits::Seconds(const Node& owner, float seconds, Action call) {
    const Clock& clock = Clock::Get();
    if (owner && call) timed_.push_back({owner, clock.Elapsed() + seconds, clock.Frame(), std::move(call)});
}

void Waits::EachFrameEnd(const Node& owner, std::function<bool()> call) {
    if (owner && call) repeated_.push_back({owner, std::move(call)});
}

void Waits::RunTimed() {
    const Clock& clock = Clock::Get();
    // The count is taken beforehand, so what a call adds waits for the next run.
    for (std::size_t i = 0, count = timed_.size(); i < count; ++i) {
        Timed& wait = timed_[i];
        // A wait of 0 seconds asked for in frame 7 is due at once, yet runs in frame 8 at the
        // earliest.
        if (wait.owner && wait.startFrame < clock.Frame() && wait.due <= clock.Elapsed() + kTolerance) {
            wait.owner = {};
            wait.call();
        }
    }
    std::erase_if(timed_, [](const Timed& wait) { return !wait.owner; });
}

void Waits::RunFrameEnd() {
    for (std::size_t i = 0, count = repeated_.size(); i < count; ++i) {
        Repeated& wait = repeated_[i];
        if (wait.owner && !wait.call()) wait.owner = {};
    }
    std::erase_if(repeated_, [](const Repeated& wait) { return !wait.owner; });
}

} // namespace engine
