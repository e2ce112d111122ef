#pragma once

// Everything that the game needs from the server before it can show the lobby.

#include "server/records/AccountRecords.h"
#include "server/records/CatalogueRecords.h"

#include <optional>
#include <vector>

namespace game {

struct MSGBaseData {
    std::vector<MSGUnit> assets; ///< The wallet and the experience.
    std::optional<MSGAdvancedGameData> advancedGameData;
    std::optional<MSGUserData> baseUserData;
    std::optional<MSGConfigData> conf;
    bool devVersion = false;
    bool showFiveStars = false;
    KESTROVA_RECORD(assets, advancedGameData, baseUserData, conf, devVersion, showFiveStars)
};

} // namespace game
