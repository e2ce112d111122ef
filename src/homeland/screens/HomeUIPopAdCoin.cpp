/*
 * Shows an amount of coins and pays a multiple of it once a video has been watched through. Show
 * stores the amount that ClickAd later pays from, so the number on display is the base and not the
 * payout.
 */
#include "homeland/screens/HomeUIPopAdCoin.h"

#include "engine/ui/Button.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/screens/DelayedButton.h"
#include "homeland/screens/VideoButton.h"
#include "player/UserInfo.h"

#include <cmath>

namespace game {

using namespace engine;

void HomeUIPopAdCoin::Init(const Node& uiNode) {
    popup_.Bind(uiNode);
    baseCoinShow_ = uiNode.Require<Text>("Middle/BaseMoney");
    closeBtnGo_ = uiNode.Require("Middle/CloseBtn");
    BindVideoButton(uiNode.Require("Middle/AdBtn"), {this, &HomeUIPopAdCoin::ClickAd});
    OnClick(closeBtnGo_, "", this, &HomeUIPopAdCoin::ClickClose);
}

void HomeUIPopAdCoin::Show(float coinBase) {
    ShowAfterWait(closeBtnGo_);
    // The sign is dropped, so -300 is shown as 300 and pays a multiple of 300.
    baseCoin_ = std::abs(coinBase);
    baseCoinShow_->SetText(HomelandConfig::CoinText(baseCoin_));
    popup_.Open();
}

void HomeUIPopAdCoin::ClickAd() {
    WatchVideo([this] {
        UserInfo::Instance().UserCoinChange(baseCoin_ * HomelandConfig::Multiple, true);
        popup_.Hide();
    });
}

void HomeUIPopAdCoin::ClickClose() {
    popup_.Hide();
}

} // namespace game
