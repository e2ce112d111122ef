#pragma once

#include "engine/outside/Audio.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Plays one clip at a time, and falls silent with its node's end.
class AudioSource : public Component {
public:
    /// From the start, in place of what is playing. No clip is ignored.
    void Play(const AudioClipPtr& clip, bool loop = false, float volume = 1);
    void Stop();

private:
    void OnDestroy() override { Stop(); }
    bool Ticks() const override { return false; }

    std::optional<Audio::Voice> voice_;
};

} // namespace engine
