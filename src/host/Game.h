#pragma once

#include <memory>

namespace engine {
class Audio;
class Credentials;
class Device;
class Http;
class NativeBridge;
class Renderer;
} // namespace engine

namespace host {

struct Host;

/// What differs between the desktop, the driver and the tests.
struct Machine {
    engine::Http& http;
    engine::Credentials& credentials;
    engine::Device& device;
    engine::NativeBridge& bridge;
    engine::Audio& audio;
    engine::Renderer* renderer = nullptr;
};

/// The running game: the outside services, the engine, and the boot scene on it. Destroying it quits the game in
/// order. The host and the machine outlive it.
class Game {
public:
    /// Throws one clear line when the game's files are missing.
    Game(Host& host, const Machine& machine);
    ~Game();

    void Frame(float seconds);
    /// The game, or the player, has asked to end the program.
    bool Quitting() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace host
