/*
 * Applies a clip's tracks to the nodes below a root and can put the old values back. `Start` finds
 * the nodes and notes their values, `Advance` moves the time and poses, and `Rest` restores.
 * `targets_` runs parallel to the clip's tracks, so both must change together.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>

namespace engine {

void ClipPlayer::Start(const Node& root, const ClipPtr& clip, bool loop) {
    if (clip != clip_) {
        // Before `clip_` changes, because `Rest` reads the old clip's tracks.
        Rest();
        clip_ = clip;
        targets_.clear();
        if (!clip) return;
        for (const Clip::Track& track : clip->tracks) {
            const Node node = root.Find(track.path);
            targets_.push_back({node, track.property->get(node)});
        }
    }
    if (!clip_) return;
    // A looping clip of no length would make `fmod` divide by zero.
    loop_ = loop && clip_->length > 0;
    time_ = loop_ ? std::fmod(clip_->phase, clip_->length) : 0;
    playing_ = true;
    Pose(time_);
}

bool ClipPlayer::Advance(float seconds) {
    if (!playing_) return false;
    // Frame times don't add up exactly; without the tolerance a clip would end a frame late at random.
    constexpr float kTolerance = 1e-4f;
    time_ += seconds;
    const bool ended = time_ >= clip_->length - kTolerance;
    Pose(ended ? clip_->length : time_);
    // With length 1, a time of 3.2 goes on from 0.2 and reports one end, not three. The tolerance
    // can leave the difference just below zero, hence the `max`.
    if (ended && loop_) time_ = std::fmod(std::max(time_ - clip_->length, 0.0f), clip_->length);
    playing_ = loop_ || !ended;
    return ended;
}

void ClipPlayer::Rest() {
    playing_ = false;
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].node) clip_->tracks[i].property->set(targets_[i].node, targets_[i].rest);
}

void ClipPlayer::Pose(float time) {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (const Clip::Track& track = clip_->tracks[i]; targets_[i].node)
            track.property->set(targets_[i].node, track.At(time));
}

} // namespace engine
