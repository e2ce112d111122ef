#pragma once

#include "app/widgets/Popup.h"
#include "engine/ui/Text.h"
#include "player/HallPopStoreType.h"
#include "server/records/CatalogueRecords.h"

#include <optional>

namespace game {

/// Hears, when a pop-up that sells something has closed, whether the player bought it.
using BuyCall = std::function<void(bool userPurchased)>;

/// The shell of an offer pop-up: one product, its price and a countdown. It opens until the product has been bought
/// that day. Each `OfferUICtrl` owns one.
class HallPopStoreItem {
public:
    void Init(const engine::Node& panel, HallPopStoreType type, std::optional<MSGStoreProductData> product);
    /// With nothing to offer it answers false at once.
    void Show(BuyCall call);
    void UpdateTime(const std::string& timeString) const;
    void ClickClose();

private:
    void ClickPurchase();
    void Close(bool userPurchased);

    Popup popup_;
    engine::Ref<engine::Text> timeShow_;
    HallPopStoreType popStoreType_{};
    std::optional<MSGStoreProductData> product_;
    engine::OneShot<bool> closeCall_;
};

} // namespace game
