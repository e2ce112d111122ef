#pragma once

#include "engine/core/Clock.h"
#include "engine/outside/Http.h"
#include "engine/outside/Settings.h"
#include "localserver/Listener.h"
#include "localserver/LocalServer.h"

#include <optional>

namespace host {

/// The local server as the game meets it: on the game's clock, with an upload account made at random for this run.
class LocalBackend {
public:
    /// The server keeps its files in `folder`.
    LocalBackend(const std::filesystem::path& folder, const engine::Clock& clock, std::uint64_t seed);

    /// Opens a port on loopback. Tests do without one, and call `Answer`.
    void Listen() { listener_.emplace(server_); }
    /// Points a game's settings at this server.
    void Introduce(engine::Settings& settings) const;
    engine::HttpResponse Answer(const engine::HttpRequest& request);

    localserver::LocalServer& Server() { return server_; }

private:
    std::string Address() const;

    std::string uploadAccount_;
    std::string uploadToken_;
    localserver::LocalServer server_;
    std::optional<localserver::Listener> listener_;
};

} // namespace host
