#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "server/records/CatalogueRecords.h"

#include <map>

namespace game {

/// Buying: takes the payment at the app store's till, and has the server credit what was bought.
class StorePurchase : public engine::Singleton<StorePurchase> {
public:
    using PaidCall = std::function<void(const std::string& orderId)>;

    /// Only takes the payment. `paid` doesn't run when the player backs out or there is no store; what it changes in
    /// the save is uploaded.
    static void Pay(const MSGStoreProductData& product, const std::string& title, PaidCall paid);

    /// Pays, and reports the product's rewards under `reportType`. When the report fails the order stays open, and the
    /// next try sends it again without a second payment. What `credited` changes in the save is uploaded.
    void Buy(const MSGStoreProductData& product, const std::string& reportType, engine::Action credited = {});

private:
    using OrderKey = std::pair<int, std::string>; // account and product

    void Credit(const OrderKey& key, const MSGStoreProductData& product, const std::string& reportType,
                const engine::Action& credited);

    std::map<OrderKey, std::string> openOrders_;
};

} // namespace game
