#pragma once

#include "engine/outside/Audio.h"
#include "engine/outside/Credentials.h"
#include "engine/outside/Device.h"
#include "engine/outside/Fonts.h"
#include "engine/outside/Http.h"
#include "engine/outside/ImageCodec.h"
#include "engine/outside/NativeBridge.h"
#include "engine/outside/Preferences.h"
#include "engine/outside/Renderer.h"
#include "engine/outside/Settings.h"

#include <memory>

namespace engine {

class Clock;

/// Everything outside that the engine stands on. Its owner keeps it all alive for as long as the engine.
struct Outside {
    Settings& settings;
    Clock& clock;
    Http& http;
    Preferences& preferences;
    Credentials& credentials;
    Device& device;
    NativeBridge& bridge;
    Audio& audio;
    ImageCodec& images;
    Fonts& fonts;
    Renderer* renderer = nullptr; ///< with none, nothing is drawn and captures are black
    std::uint64_t seed = 0;
};

/// Owns the scenes and runs the frame; one at a time in a process. While it lives, `Get()` answers for each of its
/// parts and each interface to the outside. Destroying it ends the scene in order, sees through what is still being
/// sent, and then resets `Process`.
class Engine {
public:
    explicit Engine(const Outside& outside);
    ~Engine();

    /// Runs one whole frame, on the events given to `Input::Push` since the last.
    void Frame(float seconds);

private:
    struct Parts;

    void SeeSendingThrough();

    std::unique_ptr<Parts> parts_;
};

} // namespace engine
