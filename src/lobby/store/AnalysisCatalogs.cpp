/*
 * Keeps a copy of the store's catalogue and answers lookups on it. Init replaces the whole copy
 * and drops the products whose reward text fails to parse, so the shelves hold only readable ones.
 */
#include "lobby/store/AnalysisCatalogs.h"

#include "engine/core/Log.h"
#include "engine/outside/services/Billing.h"
#include "server/records/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

using namespace engine;

namespace {

std::optional<MSGStoreRewardData> ReadReward(const std::string& rewardJson) {
    const auto reward = FromJson<MSGStoreRewardData>(rewardJson, OnBadValue::Fail);
    if (!reward) Log::Warning("unreadable product rewards: " + rewardJson);
    return reward;
}

} // namespace

void AnalysisCatalogs::Init(const MSGAdvancedGameData& advancedGameData) {
    gameData_ = advancedGameData;
    isComplete_ = true;
    // The three shelves get the same check, and each product dropped leaves a warning in the log.
    for (Products* shelf : {&gameData_.checkin_bundles, &gameData_.deposit_bundles, &gameData_.special_bundles})
        std::erase_if(*shelf, [](const MSGStoreProductData& product) { return !ReadReward(product.rewardData); });
}

AnalysisCatalogs::Found AnalysisCatalogs::GetSpecialProduct(std::string_view key) const {
    const auto product = std::ranges::find(gameData_.special_bundles, key, &MSGStoreProductData::title);
    // Returns a copy, so what the caller holds outlasts the next Init.
    return product == gameData_.special_bundles.end() ? Found() : *product;
}

std::string AnalysisCatalogs::GetPrice(const MSGStoreProductData& productData) {
    // Fifteen significant digits hide binary rounding but also drop trailing zeros: 4.99 gives
    // $4.99, and 4.5 gives $4.5.
    return Billing::Get().LocalizedPrice(productData.skuId).value_or(fmt::format("${:.15g}", productData.price));
}

MSGStoreRewardData AnalysisCatalogs::GetDetailReward(const std::string& rewardJson) {
    return ReadReward(rewardJson).value_or(MSGStoreRewardData{});
}

} // namespace game
