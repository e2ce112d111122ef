/*
 * Opens the stores and fonts that a game runs on, and starts a local server if the settings name
 * none.
 */
#include "host/Host.h"

#include "host/LocalBackend.h"

namespace host {

Host::Host(engine::Settings wanted, engine::Clock& gameClock, std::uint64_t randomSeed)
    : settings(std::move(wanted)), clock(gameClock), seed(randomSeed), folder(settings.dataDir),
      preferences(settings.dataDir / "preferences.db"), fonts(settings.rawFilesDir / "fonts") {
    if (settings.server.empty()) {
        localBackend = std::make_unique<LocalBackend>(settings.dataDir, clock, seed);
        // Listening comes first, because Introduce copies the address, which has no port until
        // then.
        localBackend->Listen();
        localBackend->Introduce(settings);
    }
    // Comes after the block above, to pick up the local server's address too.
    if (settings.eventServer.empty()) settings.eventServer = settings.server;
}

Host::~Host() = default;

} // namespace host
