#pragma once

#include "engine/outside/Audio.h"
#include "engine/outside/Device.h"
#include "engine/outside/NativeBridge.h"

#include <algorithm>
#include <set>
#include <vector>

// What stands in for the desktop under the driver and in tests. Each keeps a record of what it was asked for.

namespace driver {

class SilentAudio : public engine::Audio {
public:
    struct Sound {
        std::string name;
        bool loop = false;
        float volume = 1;
        bool stopped = false;
    };

    Voice Play(const engine::AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;

    /// How often a clip has been started.
    int Count(std::string_view name) const { return int(std::ranges::count(played, name, &Sound::name)); }
    /// The name of the music that is playing; empty for none.
    std::string Music() const { return music_; }

    std::vector<Sound> played; ///< may be cleared at any time

private:
    Voice lastVoice_ = 0;
    Voice musicVoice_ = 0;
    std::string music_;
};

class HeadlessDevice : public engine::Device {
public:
    engine::DeviceFacts Facts() const override { return facts; }
    void SetDisplayMode(const DisplayMode& mode) override { displayMode = mode; }
    bool OpenUrl(const std::string& url) override {
        if (opensUrls) openedUrls.push_back(url);
        return opensUrls;
    }
    void StartHaptics() override { hapticsOn = true; }
    void StopHaptics() override { hapticsOn = false; }
    void Vibrate(Impact impact) override { vibrations.push_back(impact); }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    engine::DeviceFacts facts;
    DisplayMode displayMode;
    bool opensUrls = true; ///< false: as if the system had no program for any address
    std::vector<std::string> openedUrls;
    bool hapticsOn = false;
    std::vector<Impact> vibrations;
    std::string clipboard;
};

class ScriptedBridge : public engine::NativeBridge {
public:
    bool Call(std::string_view method) override;
    void Poll() override;

    /// The game gets the message in its next frame.
    void Send(std::string name, std::string argument) { messages_.emplace_back(std::move(name), std::move(argument)); }

    std::set<std::string, std::less<>> methods; ///< those that the host has
    std::vector<std::string> calls;

private:
    std::vector<std::pair<std::string, std::string>> messages_;
};

} // namespace driver
