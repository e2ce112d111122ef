#pragma once

#include "engine/core/Process.h"
#include "server/records/CatalogueRecords.h"

#include <optional>

namespace game {

/// The matches on offer, in the server's order. Each base data replace the list, so the lookups give copies.
class GameDataListMananger : public engine::Singleton<GameDataListMananger> {
public:
    void Init(std::vector<MSGGameData> list) { gameData_ = std::move(list); }

    const std::vector<MSGGameData>& GetData() const { return gameData_; }
    std::optional<MSGGameData> GetData(int id) const;
    /// Empty for an offer that isn't there.
    std::vector<MSGUnit> GetEntryFee(int gameId) const;
    std::vector<MSGReward> GetRewards(int gameId) const;
    /// The match that follows the tutorial: the cheapest that costs neither cash nor a video.
    std::optional<MSGGameData> GetGuideData() const;

private:
    std::vector<MSGGameData> gameData_;
};

} // namespace game
