#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays one clip on one subtree, for an animator or a skeleton. A copy is idle.
class ClipPlayer {
public:
    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer&) {}
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    /// Poses the first frame. A change of clip first undoes what the last one keyed.
    void Start(const Node& root, const ClipPtr& clip, bool loop);
    /// Poses the next frame; true when that ends the clip or one of its loops.
    bool Advance(float seconds);
    /// Stops, and gives the keyed nodes the values that they had before the clip first played.
    void Rest();

    bool Playing() const { return playing_; }

private:
    struct Target {
        Node node;
        Clip::Value rest;
    };

    void Pose(float time);

    ClipPtr clip_;
    std::vector<Target> targets_; // one for each track
    float time_ = 0;
    bool loop_ = false;
    bool playing_ = false;
};

} // namespace engine
