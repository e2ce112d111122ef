/*
 * Logs sounds and bridge calls instead of carrying them out, and delivers queued messages on Poll.
 */
#include "driver/StandIns.h"

namespace driver {

engine::Audio::Voice SilentAudio::Play(const engine::AudioClipPtr& clip, bool loop, float volume) {
    played.push_back({clip ? clip->name : "", loop, volume});
    ++lastVoice_;
    if (loop) {
        musicVoice_ = lastVoice_;
        music_ = played.back().name;
    }
    return lastVoice_;
}

void SilentAudio::Stop(Voice voice) {
    if (voice == musicVoice_) music_.clear();
    // Counts back from the newest entry: last voice 7, voice 6 and three entries give index 1.
    // Voices older than a cleared log are skipped.
    if (const Voice age = lastVoice_ - voice; age < played.size()) played[played.size() - 1 - age].stopped = true;
}

bool ScriptedBridge::Call(std::string_view method) {
    calls.emplace_back(method);
    return methods.contains(method);
}

void ScriptedBridge::Poll() {
    // Emptied first, so a message sent by a handler waits for the next Poll.
    for (const auto& [name, argument] : std::exchange(messages_, {})) received(name, argument);
}

} // namespace driver
