/*
 * Finds clips by name and hands them to a `ClipPlayer`, which poses the nodes.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/layout/Attributes.h"

#include <fmt/core.h>

namespace engine {

void Skeleton::Play(std::string_view name, bool loop) {
    if (!GetNode()) return;
    const auto clip = std::ranges::find(clips_, name, &Clip::name);
    // Returns before anything changes, so the clip under way plays on.
    if (clip == clips_.end()) return Log::Error(fmt::format("{} has no clip '{}'", GetNode().Path(), name));
    current_ = name;
    player_.Start(GetNode(), *clip, loop);
}

void Skeleton::Stop() {
    current_.clear();
    player_.Rest();
}

void Skeleton::Configure(Attributes& attributes) {
    attributes.Read("play", first_);
}

void Skeleton::Awake() {
    // The clips must have been added by now, or the name isn't found.
    if (!first_.empty()) Play(first_, true);
}

void Skeleton::Animate(float seconds) {
    // A scale of 2 plays twice as fast, and 0 holds the pose.
    if (player_.Advance(seconds * timeScale_)) completed();
}

} // namespace engine
