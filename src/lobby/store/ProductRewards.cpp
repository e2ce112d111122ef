/*
 * Presents a product's rewards, before the purchase as texts on a panel and after it as a history
 * row and flying rewards.
 */
#include "lobby/store/ProductRewards.h"

#include "app/text/NumberExpand.h"
#include "app/util/Saturate.h"
#include "engine/ui/Text.h"
#include "lobby/popups/FlyRewards.h"
#include "lobby/store/AnalysisCatalogs.h"
#include "player/CashRecordManager.h"

namespace game {

using namespace engine;

void ShowProductRewards(const Node& rewards, const MSGStoreProductData& product) {
    const auto show = [&](const char* name, int amount, const std::string& text) {
        const Node item = rewards.Require(name);
        // Zero hides the item, but its text is still written, so that no old amount remains in it.
        item.SetActive(amount > 0);
        item.Require<Text>("Value")->SetText(text);
    };
    // Bound by position, so the names depend on the order of the fields in the reward struct.
    const auto [cash, bonus, diamond] = AnalysisCatalogs::GetDetailReward(product.rewardData);
    show("Cash", cash, NumberExpand::ToCash(cash));
    show("Bonus", bonus, NumberExpand::ToCash(bonus));
    show("Diamond", diamond, NumberExpand::SelfString(diamond));
}

void ReceiveProductRewards(const std::string& from, const MSGStoreRewardData& reward) {
    CashRecordManager::Instance().AddRecord(from, reward.dollar, reward.bonus_cash);
    // The history keeps cash and bonus apart, while one fly carries both. The sum saturates
    // instead of overflowing `int`.
    FlyRewards(SaturatingSum(reward.dollar, reward.bonus_cash), reward.diamond);
}

} // namespace game
