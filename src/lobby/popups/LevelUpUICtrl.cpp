/*
 * Runs the level-up pop-up from opening to payout. Show stores both levels and hides the buttons,
 * and ShowCompleted, the callback given to the popup, brings back either the plain claim part or
 * the one with a new skin. Claiming reports the reward first; only a reported success closes the
 * pop-up and starts the diamond fly. The stored levels must stay as they are until then, since the
 * reward is worked out from them each time.
 */
#include "lobby/popups/LevelUpUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "player/UserInfo.h"
#include "round/skins/BingoSkinManager.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

void LevelUpUICtrl::Init(const Node& panel) {
    popup_.Bind(panel, [this] { ShowCompleted(); });
    light_ = panel.Require("Light");
    OnClick(panel, "NewSkin/OKBtn", this, &LevelUpUICtrl::PreClose);
    OnClick(panel, "Cmn/ClaimBtn", this, &LevelUpUICtrl::PreClose);
    OnClick(panel, "CloseBtn", this, &LevelUpUICtrl::ClickClose);
}

void LevelUpUICtrl::Show(int levelOld, int levelNew) {
    SoundManager::Instance().PlayUIPop();
    // Turns the light while the pop-up is up; Close removes the same object and method pair.
    FrameScheduler::Instance().registLoop({this, &LevelUpUICtrl::Update});
    oldLevel_ = levelOld;
    newLevel_ = levelNew;
    const Node& panel = popup_.Panel();
    // Each level gained counts, so going from 3 to 5 shows 20.
    panel.Require<Text>("Diamond/Reward")->SetText(NumberExpand::SelfString(DiamondReward()));
    panel.Require<Text>("Level")->SetText(NumberExpand::SelfString(UserInfo::Instance().Level()));
    // The first two wait for ShowCompleted, the close button for a failed claim.
    for (const char* later : {"NewSkin", "Cmn", "CloseBtn"}) panel.Require(later).Hide();
    popup_.Open();
}

void LevelUpUICtrl::ShowCompleted() const {
    const Node& panel = popup_.Panel();
    // A negative index means that these levels unlock no skin.
    const int skin = BingoSkinManager::Instance().GetUnlockSkinIdx(oldLevel_, newLevel_);
    panel.Require("Cmn").SetActive(skin < 0);
    panel.Require("NewSkin").SetActive(skin >= 0);
    if (skin < 0) return;

    const std::string index = NumberExpand::SelfString(skin);
    // With no picture for this index in the pool, the skin's image keeps the sprite it has.
    if (const auto icon = panel.Find("Pool/" + index).Get<Image>())
        panel.Require<Image>("NewSkin/Skin")->SetSprite(icon->GetSprite());
    panel.Require<Text>("NewSkin/Name")->SetText(BingoSkinManager::Instance().GetSkinTitle(skin, false));
    GameZone::LogEvent("UnlockSkin", index);
}

void LevelUpUICtrl::Update() {
    light_.SetRotation(light_.Rotation() - 1);
}

void LevelUpUICtrl::PreClose() {
    // A report without success leaves the pop-up open, so the claim can be pressed again.
    const auto reported = [this](bool success) {
        if (success) Close(true);
    };
    // The server may go on refusing, so a failure opens a way out.
    const auto failed = [this] { popup_.Panel().Require("CloseBtn").Show(); };
    TalvyGameLogin::Instance().RewardReportData("levelUp", "", 0, 0, DiamondReward(), 0, reported, true, failed);
}

void LevelUpUICtrl::ClickClose() {
    SoundManager::Instance().PlayUIClose();
    Close(false);
}

void LevelUpUICtrl::Close(bool claimed) {
    FrameScheduler::Instance().removeLoop({this, &LevelUpUICtrl::Update});
    popup_.Hide();
    // Leaving by the close button gets here with false, so no diamonds fly for a reward that was
    // not reported.
    if (claimed) DiamondFlyUICtrl::Instance().Show(DiamondReward());
    CloseCall();
}

} // namespace game
