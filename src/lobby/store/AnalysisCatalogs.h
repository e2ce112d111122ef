#pragma once

#include "engine/core/Process.h"
#include "server/records/CatalogueRecords.h"

#include <optional>

namespace game {

/// The store's products, as the latest base data gave them. One whose rewards can't be read is left out.
class AnalysisCatalogs : public engine::Singleton<AnalysisCatalogs> {
public:
    using Products = std::vector<MSGStoreProductData>;
    using Found = std::optional<MSGStoreProductData>;

    void Init(const MSGAdvancedGameData& advancedGameData);
    bool IsComplete() const { return isComplete_; }

    /// The days of the VIP pass.
    const Products& GetCheckInProducts() const { return gameData_.checkin_bundles; }
    const Products& GetDepositsProducts() const { return gameData_.deposit_bundles; }
    /// The first with exactly this title.
    Found GetSpecialProduct(std::string_view key) const;
    Found SpecialOfferProduct() const { return GetSpecialProduct("Special Offer"); }
    Found TimeSpecialOfferProduct() const { return GetSpecialProduct("Limited Time Special Offer"); }
    Found LastChanceOfferProduct() const { return GetSpecialProduct("Last Chance Offer"); }
    Found StarterPackProduct() const { return GetSpecialProduct("Starter Pack"); }

    /// The app store's own text where it has one, else such as "$4.99".
    static std::string GetPrice(const MSGStoreProductData& productData);
    /// All zero when the text can't be read.
    static MSGStoreRewardData GetDetailReward(const std::string& rewardJson);

private:
    MSGAdvancedGameData gameData_;
    bool isComplete_ = false;
};

} // namespace game
