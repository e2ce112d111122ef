/*
 * Shows cash and diamonds just received and, on OK, hands the same amounts to the fly animation.
 * Show stores the amounts and the caller's action; ClickOK uses them once.
 */
#include "lobby/popups/AssetsRewardGetUICtrl.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "lobby/popups/FlyRewards.h"

namespace game {

using namespace engine;

namespace {

constexpr float One_PosY = -54;
constexpr float Two_0_PosY = 75;
constexpr float Two_1_PosY = -180;

} // namespace

void AssetsRewardGetUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    const Node content = panel.Require("Content");
    cashItem_.Init(content.Require("CashIcon"), content.Require("CashShow"));
    diamondItem_.Init(content.Require("DiamondIcon"), content.Require("DiamondShow"));
    OnClick(content, "OKBtn", this, &AssetsRewardGetUICtrl::ClickOK);
}

void AssetsRewardGetUICtrl::Show(int cashValue, int diamondValue, Action call) {
    SoundManager::Instance().PlayCollectAllUI();
    const bool cash = cashValue > 0;
    const bool diamond = diamondValue > 0;
    // With nothing to show the pop-up stays shut, but the caller's action must still run or its
    // sequence would stall.
    if (!cash && !diamond) {
        if (call) call();
        return;
    }
    cashGet_ = cashValue;
    diamondGet_ = diamondValue;
    closeCall_ = std::move(call);
    cashItem_.SetVisible(cash);
    // A lone reward sits at -54. With both, cash moves up to 75 and diamonds down to -180.
    cashItem_.SetData(diamond ? Two_0_PosY : One_PosY, NumberExpand::ToCash(cashValue));
    diamondItem_.SetVisible(diamond);
    diamondItem_.SetData(cash ? Two_1_PosY : One_PosY, NumberExpand::SelfString(diamondValue));
    popup_.Open();
}

void AssetsRewardGetUICtrl::ClickOK() {
    popup_.Hide();
    // The action is moved out and the member emptied, so it can't run twice.
    FlyRewards(cashGet_, diamondGet_, std::exchange(closeCall_, nullptr));
}

} // namespace game
