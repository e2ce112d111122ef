#pragma once

#include "engine/outside/Settings.h"
#include "platform/FreeTypeFonts.h"
#include "platform/PictureCodec.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SqlitePreferences.h"

namespace engine {
class Clock;
}

namespace host {

class LocalBackend;

/// What a game stands on wherever it runs, in a window, the driver or a test: its settings, its locked data folder,
/// its stores and fonts, and the local server when the settings name no other.
struct Host {
    /// Throws one clear line when the game can't start.
    Host(engine::Settings wanted, engine::Clock& gameClock, std::uint64_t randomSeed);
    ~Host();

    engine::Settings settings;
    engine::Clock& clock;
    std::uint64_t seed;
    platform::DataFolder folder;
    platform::SqlitePreferences preferences;
    platform::FreeTypeFonts fonts;
    platform::PictureCodec images;
    std::unique_ptr<LocalBackend> localBackend;
};

} // namespace host
