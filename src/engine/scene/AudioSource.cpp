/*
 * Keeps at most one voice sounding: a new clip stops the old one first, while a null clip leaves
 * it playing.
 */
#include "engine/scene/AudioSource.h"

namespace engine {

void AudioSource::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip || !GetNode()) return;
    Stop();
    voice_ = Audio::Get().Play(clip, loop, volume);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(voice_, std::nullopt)) Audio::Get().Stop(*voice);
}

} // namespace engine
