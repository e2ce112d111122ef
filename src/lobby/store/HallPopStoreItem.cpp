/*
 * Runs one offer pop-up from opening to the answer its caller waits for. `Show` stores the
 * caller's callback, and both ways out, the close button and a credited purchase, meet in `Close`,
 * which hides the panel and answers. The daily limit in the saved data decides whether the pop-up
 * opens at all.
 */
#include "lobby/store/HallPopStoreItem.h"

#include "app/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "lobby/HallUICtrl.h"
#include "lobby/store/AnalysisCatalogs.h"
#include "lobby/store/ProductRewards.h"
#include "lobby/store/StorePurchase.h"
#include "player/CashRecordManager.h"
#include "player/DataManager.h"

#include <array>

namespace game {

using namespace engine;

namespace {

/// In the order of `HallPopStoreType`.
constexpr std::array kReportTypes{CashRecordManager::kStoreSpecialOffer, CashRecordManager::kStoreLastChanceOffer,
                                  CashRecordManager::kStoreStarterPacker, CashRecordManager::kStoreTimeSpecialOffer};

} // namespace

void HallPopStoreItem::Init(const Node& panel, HallPopStoreType type, std::optional<MSGStoreProductData> product) {
    popup_.Bind(panel);
    // A callback left from an earlier panel must not be answered by this one.
    closeCall_.Clear();
    popStoreType_ = type;
    product_ = std::move(product);
    // Without a product no text or button is bound. `Show` then answers false before it opens
    // anything.
    if (!product_) return;

    const Node content = panel.Require("Content");
    timeShow_ = content.Require<Text>("Time");
    content.Require<Text>("PurchaseBtn/Price")->SetText(AnalysisCatalogs::GetPrice(*product_));
    ShowProductRewards(content.Require("Rewards"), *product_);
    OnClick(content, "PurchaseBtn", this, &HallPopStoreItem::ClickPurchase);
    OnClick(content, "CloseBtn", this, &HallPopStoreItem::ClickClose);
}

void HallPopStoreItem::Show(BuyCall call) {
    if (!product_ || !DataManager::Instance().GetPopStoreLimit(popStoreType_)) {
        if (call) call(false);
        return;
    }
    SoundManager::Instance().PlayStoreUIPop();
    // The sequence may be waiting for this pop-up already.
    closeCall_.Append(std::move(call));
    popup_.Open();
}

void HallPopStoreItem::UpdateTime(const std::string& timeString) const {
    // `timeShow_` is bound only along with a product, and the pop-up opens only with one, so this
    // check also keeps an unbound text from being used.
    if (popup_.IsShowing()) timeShow_->SetText(timeString);
}

void HallPopStoreItem::ClickClose() {
    Close(false);
}

void HallPopStoreItem::ClickPurchase() {
    // The type doubles as the index into `kReportTypes`, and `at` throws for a value outside the
    // array.
    const int kind = static_cast<int>(popStoreType_);
    StorePurchase::Instance().Buy(*product_, kReportTypes.at(kind), [this, kind] {
        // The limit is cleared before `Close` answers, so whoever hears of the purchase already
        // finds the offer used up.
        DataManager::Instance().SetPopStoreLimit(popStoreType_, false);
        HallUICtrl::Instance().QuickStoreLimit(kind);
        Close(true);
    });
}

void HallPopStoreItem::Close(bool userPurchased) {
    // Hidden before the answer goes out, because the answer may open the next pop-up of a
    // sequence.
    popup_.Hide();
    closeCall_(userPurchased);
}

} // namespace game
