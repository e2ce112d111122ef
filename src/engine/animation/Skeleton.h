#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// A figure: a node tree with named clips, of which it plays one at a time while it is visible.
class Skeleton : public Component {
public:
    /// From the start, in place of what is playing. An unknown name is logged as an error.
    void Play(std::string_view name, bool loop);
    /// Back to the pose that the layout gives.
    void Stop();
    /// The name of the clip last played.
    std::string Current() const { return current_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    void AddClip(ClipPtr clip) { clips_.push_back(std::move(clip)); }
    void Configure(Attributes& attributes) override;

    /// At the end of each play or loop.
    Event<> completed;

private:
    void Awake() override;
    void Animate(float seconds) override;

    std::vector<ClipPtr> clips_;
    std::string first_;
    std::string current_;
    ClipPlayer player_;
    float timeScale_ = 1;
};

} // namespace engine
