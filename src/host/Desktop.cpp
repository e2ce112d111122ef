#include "host/Desktop.h"

#include "engine/Application.h"
#include "host/Host.h"

#include <chrono>
#include <thread>

namespace host {

Desktop::Desktop(Host& host, std::optional<glm::ivec2> windowSize)
    : window_(host.localBackend ? "Kestrova (local server, play money)" : "Kestrova",
              {host.settings.screenWidth, host.settings.screenHeight}, windowSize, host.fonts),
      credentials_(host.folder.DeviceId()), device_(host.folder.DeviceId()),
      game_(host, {http_, credentials_, device_, bridge_, audio_, &window_}) {
    engine::Application::Get().pauseChanged.Add(&audio_, &platform::MixerAudio::SetPaused);
}

void Desktop::Run() {
    using namespace std::chrono_literals;
    using Time = std::chrono::steady_clock;

    Time::time_point last = Time::now();
    Time::time_point due = last;
    while (!game_.Quitting()) {
        const Time::time_point now = Time::now();
        const std::chrono::duration<float> passed = now - std::exchange(last, now);
        // In the background the game stands still, as on a phone, but the requests under way are seen through.
        if (window_.Minimised())
            http_.Advance();
        else
            game_.Frame(passed.count());

        // Not every display makes a swap wait.
        due = std::max(due + Time::duration(1s) / device_.FramesPerSecond(), Time::now());
        std::this_thread::sleep_until(due);
        window_.PumpEvents();
    }
}

} // namespace host
