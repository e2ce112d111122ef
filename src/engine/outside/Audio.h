#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/core/Service.h"

#include <cstdint>

namespace engine {

/// Sound output. Any number of clips play at once; a looping one is music, which is streamed, one piece at a time.
class Audio : public Service<Audio> {
public:
    using Voice = std::uint64_t;

    virtual ~Audio() = default;

    virtual Voice Play(const AudioClipPtr& clip, bool loop, float volume) = 0;
    /// Ignores a voice that has ended.
    virtual void Stop(Voice voice) = 0;
};

} // namespace engine
