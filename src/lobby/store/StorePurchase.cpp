/*
 * Takes a purchase through two stages, payment and credit, and remembers orders that are stuck
 * between them. `Buy` enters at the stage that is still due: `Pay` for a new order, `Credit` for
 * an open one. `openOrders_` gains an entry once the payment is through and loses it when the
 * server accepts the report.
 */
#include "lobby/store/StorePurchase.h"

#include "app/GameZone.h"
#include "app/LocalTimeManager.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "engine/outside/services/Billing.h"
#include "lobby/store/AnalysisCatalogs.h"
#include "lobby/store/ProductRewards.h"
#include "player/CashRecordManager.h"
#include "player/DataManager.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

void StorePurchase::Pay(const MSGStoreProductData& product, const std::string& title, PaidCall paid) {
    // The answer may come after the caller's product is gone, so the lambda keeps its own copies.
    const auto answered = [sku = product.skuId, paid = std::move(paid)](Billing::Outcome outcome) {
        if (outcome == Billing::Outcome::Unavailable)
            TipCmnUICtrl::Instance().Show("Purchases aren't available right now.");
        if (outcome != Billing::Outcome::Bought) return;
        DataManager::Instance().SetUserPurchased(true);
        // The time in milliseconds tells two purchases of the same product apart: sku "a" at 1000
        // gives "a-1000".
        paid(sku + "-" + std::to_string(LocalTimeManager::NowTimeStamp_MillSeconds()));
        DataManager::Instance().SaveData();
    };
    Billing::Get().Purchase({product.skuId, title, AnalysisCatalogs::GetPrice(product)}, answered);
}

void StorePurchase::Buy(const MSGStoreProductData& product, const std::string& reportType, Action credited) {
    // The account is part of the key, so an order left open by one account isn't credited to
    // another.
    const OrderKey key(GameZone::Instance().TalvyUserId, product.skuId);
    if (openOrders_.contains(key)) return Credit(key, product, reportType, credited);
    Pay(product, product.title, [=, this](const std::string& orderId) {
        openOrders_[key] = orderId;
        Credit(key, product, reportType, credited);
    });
}

void StorePurchase::Credit(const OrderKey& key, const MSGStoreProductData& product, const std::string& reportType,
                           const Action& credited) {
    const MSGStoreRewardData reward = AnalysisCatalogs::GetDetailReward(product.rewardData);
    const auto reported = [=, this](bool success) {
        if (!success) return;
        // Erased before `credited` runs, so a new `Buy` of the product from there asks for a new
        // payment.
        openOrders_.erase(key);
        ReceiveProductRewards(CashRecordManager::GetRecordType(reportType), reward);
        if (!credited) return;
        credited();
        // `Pay` has saved by its own schedule, and on a second try it doesn't run at all, so these
        // changes need a save of their own.
        DataManager::Instance().SaveData();
    };
    // Both ways into `Credit` have the order in the map already, so `[]` finds it and doesn't add
    // an empty one.
    TalvyGameLogin::Instance().RewardReportData(reportType, openOrders_[key], reward.dollar, reward.bonus_cash,
                                                reward.diamond, 0, reported, true);
}

} // namespace game
