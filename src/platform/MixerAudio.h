#pragma once

#include "engine/outside/Audio.h"
#include "platform/Worker.h"

#include <atomic>

namespace platform {

/// Sound through SDL_mixer. The device is opened, and clips are decoded, on a thread of its own, so that neither
/// holds up a frame. With no device it stays silent.
class MixerAudio : public engine::Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    Voice Play(const engine::AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(bool paused);

private:
    class Mixer;

    void WithMixer(std::function<void(Mixer&)> job);

    std::unique_ptr<Mixer> mixer_; // the worker's alone
    std::atomic<bool> silent_ = false;
    Voice lastVoice_ = 0;
    Worker worker_;
};

} // namespace platform
