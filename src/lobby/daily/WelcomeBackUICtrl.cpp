/*
 * Offers the welcome-back gift when OfflineTimeManager says one is due, and otherwise lets the
 * caller go straight on. OK starts the claim: the pop-up hides once the gift is credited, but
 * closeCall_ waits for the diamonds to land.
 */
#include "lobby/daily/WelcomeBackUICtrl.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/daily/OfflineTimeManager.h"

namespace game {

using namespace engine;

void WelcomeBackUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    closeBtn_ = panel.Require("Content/CloseBtn");
    OnClick(panel, "Content/OKBtn", this, &WelcomeBackUICtrl::ClickOK);
    OnClick(closeBtn_, "", this, &WelcomeBackUICtrl::ClickClose);
}

void WelcomeBackUICtrl::Show(Action call) {
    closeCall_ = std::move(call);
    const OfflineTimeManager& offline = OfflineTimeManager::Instance();
    if (!offline.CanShowWelcome()) return closeCall_();

    SoundManager::Instance().PlayUIPop();
    // Kept for ClickOK, so the amount claimed is the one shown.
    rewardCount_ = offline.GetReward();
    popup_.Panel().Require<Text>("Content/DiamondShow")->SetText(NumberExpand::SelfString(rewardCount_));
    // A failed claim in an earlier opening may have left it visible.
    closeBtn_.Hide();
    popup_.Open();
}

void WelcomeBackUICtrl::ClickOK() {
    OfflineTimeManager::Instance().WelcomeReward(
        rewardCount_, [this] { Close(); }, [this] { closeCall_(); }, [this] { closeBtn_.Show(); });
}

void WelcomeBackUICtrl::ClickClose() {
    SoundManager::Instance().PlayUIClose();
    Close();
    closeCall_();
}

} // namespace game
