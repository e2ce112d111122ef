/*
 * Looks up matches in the list that Init last stored, and picks the one to offer after the
 * tutorial.
 */
#include "player/GameDataListMananger.h"

#include <algorithm>

namespace game {

namespace {
bool IsCashOrVideo(const MSGUnit& fee) {
    return fee.unit == units::kDollar || fee.unit == units::kBonusCash || fee.unit == units::kAds;
}
} // namespace

std::optional<MSGGameData> GameDataListMananger::GetData(int id) const {
    const auto found = std::ranges::find(gameData_, id, &MSGGameData::id);
    return found == gameData_.end() ? std::nullopt : std::optional(*found);
}

std::vector<MSGUnit> GameDataListMananger::GetEntryFee(int gameId) const {
    // An unknown id falls back to a default record.
    return GetData(gameId).value_or(MSGGameData{}).entryFee;
}

std::vector<MSGReward> GameDataListMananger::GetRewards(int gameId) const {
    return GetData(gameId).value_or(MSGGameData{}).rewardDatas;
}

std::optional<MSGGameData> GameDataListMananger::GetGuideData() const {
    std::optional<MSGGameData> choice;
    for (const MSGGameData& offer : gameData_) {
        // Offers without a fee are passed over too, which also makes front() valid below.
        if (offer.entryFee.empty() || std::ranges::any_of(offer.entryFee, IsCashOrVideo)) continue;
        // Only the first fee's number counts, whatever its unit; on a tie the earlier offer stays.
        if (!choice || offer.entryFee.front().number < choice->entryFee.front().number) choice = offer;
    }
    return choice;
}

} // namespace game
