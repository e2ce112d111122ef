#pragma once

#include "host/Game.h"
#include "platform/CurlHttp.h"
#include "platform/MixerAudio.h"
#include "platform/storage/KeyringCredentials.h"
#include "platform/system/DesktopBridge.h"
#include "platform/system/DesktopDevice.h"
#include "platform/window/Window.h"

#include <chrono>

namespace host {

/// The game in a window, with sound and the keyring, in real time.
class Desktop {
public:
    Desktop(Host& host, std::optional<glm::ivec2> windowSize);

    /// Runs the frame loop until the player quits.
    void Run();
    /// One turn of that loop: waits until the frame is due, and runs it.
    void Frame();

private:
    using Time = std::chrono::steady_clock;

    platform::Window window_;
    platform::CurlHttp http_;
    platform::KeyringCredentials credentials_;
    platform::DesktopDevice device_;
    platform::DesktopBridge bridge_;
    platform::MixerAudio audio_;
    Game game_;
    Time::time_point last_ = Time::now();
    Time::time_point due_ = last_;
};

} // namespace host
