/*
 * Builds the engine from what the host and the machine provide, and boots the game on it.
 */
#include "host/Game.h"

#include "app/Start.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "platform/services/DesktopServices.h"

namespace host {

/// Whatever the game may use while it quits comes before the engine.
struct Game::Parts {
    Parts(Host& host, const Machine& machine)
        : services(host.settings),
          engine({host.settings, host.clock, machine.http, host.preferences, machine.credentials, machine.device,
                  machine.bridge, machine.audio, host.images, host.fonts, machine.renderer, host.seed}) {}

    // Members are destroyed in reverse order, so the engine goes first, while the services still
    // stand.
    platform::DesktopServices services;
    engine::Engine engine;
};

Game::Game(Host& host, const Machine& machine) : parts_(std::make_unique<Parts>(host, machine)) {
    // Needs the engine built above. On a throw, parts_ is still destroyed, although ~Game doesn't
    // run.
    if (!game::Start())
        throw std::runtime_error("the game's files in " + host.settings.rawFilesDir.string() +
                                 " are missing or damaged");
}

// Defined here because unique_ptr needs the full type of Parts to delete it.
Game::~Game() = default;

void Game::Frame(float seconds) {
    parts_->engine.Frame(seconds);
}

bool Game::Quitting() const {
    return engine::Application::Get().Quitting();
}

} // namespace host
