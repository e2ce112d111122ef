#pragma once

#include "engine/core/Clock.h"
#include "host/Game.h"
#include "host/Host.h"
#include "platform/CurlHttp.h"
#include "platform/MixerAudio.h"
#include "platform/Options.h"
#include "platform/storage/KeyringCredentials.h"
#include "platform/system/DesktopBridge.h"
#include "platform/system/DesktopDevice.h"
#include "platform/window/Window.h"

#include <chrono>
#include <future>

namespace host {

/// The game in a window, with sound and the keyring, in real time.
class Desktop {
public:
    /// Throws one clear line when the game can't start.
    explicit Desktop(const platform::Options& options);

    /// Runs the frame loop until the player quits.
    void Run();
    /// One turn of that loop: waits until the frame is due, and runs it.
    void Frame();

private:
    using Time = std::chrono::steady_clock;

    engine::Clock clock_;
    // The stores and the local server open on another thread, while this one connects to the display.
    std::future<std::unique_ptr<Host>> opening_;
    platform::Video video_{platform::Video::Output::Display};
    std::unique_ptr<Host> host_ = opening_.get();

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
