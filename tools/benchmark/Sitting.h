#pragma once

#include "driver/Driver.h"
#include "driver/StandIns.h"
#include "engine/core/Clock.h"
#include "engine/outside/Http.h"
#include "host/Host.h"
#include "platform/MixerAudio.h"
#include "platform/Options.h"
#include "platform/storage/MemoryCredentials.h"
#include "platform/window/Window.h"

#include <chrono>

namespace benchmark {

/// One run of the game under measurement, on a virtual clock: it finds its way from screen to screen, and times the
/// frames without the playing between them. A scenario owns it.
class Sitting : private engine::Renderer {
public:
    enum class Output {
        None,
        DrawList, ///< made and thrown away
        Glimpses, ///< in a window, at full speed, drawing one frame in many
        RealTime  ///< in a window, with sound, at 60 frames a second
    };

    /// Starts the game; no frame has run yet.
    Sitting(const platform::Options& options, Output output);

    driver::Driver& Driver() { return driver_; }

    /// Taps through whatever lies over the lobby, or before it, until it stays clear.
    void ReachLobby();
    /// From the lobby: every page, and the homeland.
    void Tour();
    /// From the lobby, until the round's clock runs.
    void StartRound(int skin);
    /// Milliseconds that each frame of the activity takes.
    std::vector<double> Time(const std::function<void()>& activity);
    /// The most allocations in one frame of the coming seconds.
    double MostAllocations(double seconds);
    int MostDrawCalls() const { return mostDrawCalls_; }

private:
    using Stopwatch = std::chrono::steady_clock;

    void RunFrame(host::Game& game);

    bool WantsFrames() const override;
    void Present(const engine::DrawList& list) override;
    engine::Bitmap Capture(const engine::DrawList& list) override;
    int DrawCalls() const override { return window_ ? window_->DrawCalls() : 0; }

    Output output_;
    std::optional<std::vector<double>> times_;
    std::uint64_t mostAllocations_ = 0;
    int mostDrawCalls_ = 0;
    Stopwatch::time_point due_;

    engine::Clock clock_;
    host::Host host_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<engine::Http> http_;
    std::unique_ptr<engine::Audio> audio_;
    platform::MemoryCredentials credentials_;
    driver::HeadlessDevice device_;
    driver::ScriptedBridge bridge_;
    driver::Driver driver_;
};

} // namespace benchmark
