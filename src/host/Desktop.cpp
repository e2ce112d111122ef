#include "host/Desktop.h"

#include "engine/Application.h"

#include <thread>

namespace host {

Desktop::Desktop(const platform::Options& options)
    : opening_(std::async(std::launch::async,
                          [&] { return std::make_unique<Host>(options.settings, clock_, options.seed); })),
      window_(host_->localBackend ? "Kestrova (local server, play money)" : "Kestrova",
              {options.settings.screenWidth, options.settings.screenHeight}, options.windowSize, host_->fonts),
      credentials_(host_->folder.DeviceId()), device_(host_->folder.DeviceId()),
      game_(*host_, {http_, credentials_, device_, bridge_, audio_, &window_}) {
    engine::Application::Get().pauseChanged.Add(&audio_, &platform::MixerAudio::SetPaused);
}

void Desktop::Run() {
    while (!game_.Quitting()) Frame();
    // The game may still take a moment to send what it has saved.
    window_.Hide();
    audio_.SetPaused(true);
}

void Desktop::Frame() {
    using namespace std::chrono_literals;
    std::this_thread::sleep_until(due_);
    window_.PumpEvents();

    const Time::time_point now = Time::now();
    const std::chrono::duration<float> passed = now - std::exchange(last_, now);
    // In the background the game stands still, as on a phone, but the requests under way are seen through.
    if (window_.Minimised())
        http_.Advance();
    else
        game_.Frame(passed.count());

    // Not every display makes a swap wait.
    due_ = std::max(due_ + Time::duration(1s) / device_.FramesPerSecond(), Time::now());
}

} // namespace host
