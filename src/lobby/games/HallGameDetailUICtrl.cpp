/*
 * Fills one shared pop-up from the offer passed to Show and hands a tap on Play back through the
 * caller's stored action. Each Show rewrites the prize rows, fee blocks and buttons before the
 * pop-up opens, because the same nodes serve one offer after another. Closing only hides the
 * panel; the action stays stored until the next Show replaces it.
 */
#include "lobby/games/HallGameDetailUICtrl.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/games/HallGameHelpUICtrl.h"
#include "lobby/games/OfferTerms.h"

namespace game {

using namespace engine;

void HallGameDetailUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    content_ = panel.Require("Content");
    OnClick(content_, "CloseBtn", this, &HallGameDetailUICtrl::ClickClose);
    OnClick(content_, "HelpBtn", ClickHelp);
    OnClick(content_, "PlayBtn", this, &HallGameDetailUICtrl::ClickPlay);
}

void HallGameDetailUICtrl::Show(const MSGGameData& gameData, bool canPlay, Action call) {
    SoundManager::Instance().PlayUIPop();
    playCall_ = std::move(call);
    content_.Require("PlayBtn").SetActive(canPlay);
    content_.Require("Later").SetActive(!canPlay);
    content_.Require<Text>("PlayerCount")->SetText(NumberExpand::SelfString(gameData.playerCount));
    ShowPrizes(gameData);
    ShowFee(gameData);
    popup_.Open();
}

void HallGameDetailUICtrl::ShowPrizes(const MSGGameData& gameData) const {
    constexpr float kEmptyRowOpacity = 0.35f;
    int rank = 0;
    for (const std::string place : {"1st", "2nd", "3rd"}) {
        // The rank advances with the place name, so "1st" asks for rank 1 and "3rd" for rank 3.
        // With prizes for ranks 1 and 2 only, the third row fades to 0.35, shows neither icon and
        // has its old text cleared.
        const auto prize = PrizeOfRank(gameData, ++rank);
        content_.Require(place + "Row").SetOpacity(prize ? 1 : kEmptyRowOpacity);
        content_.Require(place + "Cash").SetActive(prize && IsCash(*prize));
        content_.Require(place + "Diamond").SetActive(prize && prize->unit == units::kDiamond);
        content_.Require<Text>(place + "Value")->SetText(prize ? AmountText(*prize) : "");
    }
}

void HallGameDetailUICtrl::ShowFee(const MSGGameData& gameData) const {
    using enum EntryFee::Kind;
    const EntryFee fee = EntryFee::Of(gameData);
    const std::string cash = NumberExpand::ToCash(fee.cash);
    const std::string diamond = NumberExpand::SelfString(fee.diamond);
    content_.Require("WatchAd").SetActive(fee.kind == Ad);
    // A fee of kind Free or Unknown matches none of the three blocks, so the pop-up then shows no
    // fee.
    content_.Require("Single").SetActive(fee.kind == Cash || fee.kind == Diamond);
    content_.Require("Single/Cash").SetActive(fee.kind == Cash);
    content_.Require("Single/Diamond").SetActive(fee.kind == Diamond);
    content_.Require<Text>("Single/Value")->SetText(fee.kind == Cash ? cash : diamond);
    content_.Require("Both").SetActive(fee.kind == Both);
    content_.Require<Text>("Both/Cash")->SetText(cash);
    content_.Require<Text>("Both/Diamond")->SetText(diamond);
}

void HallGameDetailUICtrl::ClickClose() const {
    SoundManager::Instance().PlayUIClose();
    Hide();
}

void HallGameDetailUICtrl::ClickHelp() {
    HallGameHelpUICtrl::Instance().Show();
}

void HallGameDetailUICtrl::ClickPlay() const {
    // The action is run without being cleared, so it is still there for another tap while the
    // pop-up stays open.
    if (playCall_) playCall_();
}

} // namespace game
