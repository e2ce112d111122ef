/*
 * Puts the main scene together and starts the game in it. `UIInit` finds the panels by path and
 * hands each to its controller, after fitting the tall ones to a tablet's screen. `GameStartOnce`
 * sets what doesn't depend on the account, and `GameStart` loads the daily features, starts the
 * lobby and then opens either the tutorial or the automatic pop-ups. `UIInit` has to come first,
 * since the later steps work on controllers that it binds.
 */
#include "round/MainScene.h"

#include "app/GameZone.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "app/dialogs/TipPanels.h"
#include "app/sound/SoundManager.h"
#include "engine/outside/Device.h"
#include "engine/outside/Settings.h"
#include "engine/ui/RawImage.h"
#include "lobby/HallUICtrl.h"
#include "lobby/account/AccountForgotUICtrl.h"
#include "lobby/account/AccountRegisterUICtrl.h"
#include "lobby/account/AccountSignUICtrl.h"
#include "lobby/account/ProfileEditorUICtrl.h"
#include "lobby/account/WithdrawUICtrl.h"
#include "lobby/daily/DailySignDataManager.h"
#include "lobby/daily/DailySignUICtrl.h"
#include "lobby/daily/DailyVipStoreDataManager.h"
#include "lobby/daily/GameDayManager.h"
#include "lobby/daily/OfflineTimeManager.h"
#include "lobby/daily/WelcomeBackUICtrl.h"
#include "lobby/popups/AppScoreUICtrl.h"
#include "lobby/popups/AssetsRewardGetUICtrl.h"
#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "lobby/popups/ExpRewardUICtrl.h"
#include "lobby/popups/LevelUpUICtrl.h"
#include "lobby/settings/FQAUICtrl.h"
#include "lobby/settings/GameSettingsUICtrl.h"
#include "lobby/settings/HowPlayUICtrl.h"
#include "lobby/store/GameAutoPopModule.h"
#include "lobby/tutorial/NoviceGuideUICtrl.h"
#include "player/DataManager.h"
#include "round/finale/FullHouseUICtrl.h"
#include "round/finale/FullResultUICtrl.h"
#include "round/match/MatchingUICtrl.h"
#include "round/match/RoundOverUICtrl.h"
#include "round/match/RoundScoresUICtrl.h"
#include "round/pause/GameEndResureUICtrl.h"
#include "round/pause/GamePauseUICtrl.h"
#include "round/skins/SkinHowPlayUICtrl.h"
#include "round/tools/GoldenBallUICtrl.h"
#include "server/TalvyGameConfig.h"

namespace game::MainScene {

using namespace engine;

namespace {

/// Gives the tall panels the reference height, and shrinks them to fit the screen.
void TabletTablet(const Node& uiRoot) {
    constexpr float kReferenceHeight = 2208;
    // On a screen 1656 units high the scale is 1656 / 2208 = 0.75, and the size delta is 2208 -
    // 1656 = 552.
    const float height = uiRoot.Size().y;
    // The last three lie over the round screen and must keep in step with it.
    for (const char* path :
         {"Game", "UI/FullHouse", "UI/SkinHowPlay/Content", "UI/RoundOver", "UI/RoundScores/Middle", "Pop/HowToPlay/0",
          "Pop/HowToPlay/1", "Pop/HowToPlay/2", "Pop/HowToPlay/3", "Pop/HowToPlay/4", "Pop/HowToPlay/5",
          "Pop/Matching/Middle", "Pop/DailySign/Content", "UI/GoldenBall", "UI/FullResult", "Pop/NoviceGuide"}) {
        const Node panel = uiRoot.Require(path);
        // The delta is added to the parent's height, for a panel stretched over it: 1656 + 552 =
        // 2208. The scale of 0.75 then brings it back to the 1656 that the screen has, with the
        // layout inside unchanged.
        panel.SetSizeDelta({0, kReferenceHeight - height});
        panel.SetScale(height / kReferenceHeight);
    }
    // The multiplier's glow belongs at the screen's edges, which the shrunken round no longer reaches.
    uiRoot.Require("Game/MultipleBg").SetSizeDelta({uiRoot.Size().x * (kReferenceHeight / height - 1), 0});
}

// The node names here are paths in the scene, so renaming a node there means changing it here too.
void PopUIInit(const Node& pop) {
    // Gives up a pop-up sequence from before, ahead of binding the panels anew; `GameStart`
    // launches the next one.
    GameAutoPopModule::Instance().Abandon();
    MatchingUICtrl::Instance().Init(pop.Require("Matching"));

    ExpRewardUICtrl::Instance().Init(pop.Require("ExpReward"));
    LevelUpUICtrl::Instance().Init(pop.Require("LevelUp"));

    WelcomeBackUICtrl::Instance().Init(pop.Require("WelcomeBack"));

    AccountSignUICtrl::Instance().Init(pop.Require("AccountSign"));
    AccountRegisterUICtrl::Instance().Init(pop.Require("AccountRegister"));
    AccountForgotUICtrl::Instance().Init(pop.Require("AccountForgot"));
    WithdrawUICtrl::Instance().Init(pop.Require("Withdraw"));
    GameSettingsUICtrl::Instance().Init(pop.Require("GameSettings"));
    ProfileEditorUICtrl::Instance().Init(pop.Require("ProfileEditor"));
    HowPlayUICtrl::Instance().Init(pop.Require("HowToPlay"));

    DailySignUICtrl::Instance().Init(pop.Require("DailySign"));

    FQAUICtrl::Instance().Init(pop.Require("FQAAndroid"));

    AssetsRewardGetUICtrl::Instance().Init(pop.Require("AssetsRewardGet"));
    AppScoreUICtrl::Instance().Init(pop.Require("AppScore"));

    NoviceGuideUICtrl::Instance().Init(pop.Require("NoviceGuide"));

    DiamondFlyUICtrl::Instance().Init(pop.Require("DiamondFly"));
    CashFlyUICtrl::Instance().Init(pop.Require("CashFly"));
}

void RoundUIInit(const Node& ui) {
    GoldenBallUICtrl::Instance().Init(ui.Require("GoldenBall"));
    FullHouseUICtrl::Instance().Init(ui.Require("FullHouse"));
    SkinHowPlayUICtrl::Instance().Init(ui.Require("SkinHowPlay"));
    FullResultUICtrl::Instance().Init(ui.Require("FullResult"));
    GamePauseUICtrl::Instance().Init(ui.Require("GamePause"));
    GameEndResureUICtrl::Instance().Init(ui.Require("GameEndResure"));
    // The second node lies outside `UI`: the path climbs to the root and goes down into the
    // round's own card.
    RoundOverUICtrl::Instance().Init(ui.Require("RoundOver"), ui.Require("../Game/Map/MapBg"));
    RoundScoresUICtrl::Instance().Init(ui.Require("RoundScores"));
}

// Lets the server code show messages and the loading screen without depending on the dialogs. The
// lambdas capture nothing and look the dialogs up when called, so setting them again on a new
// sign-in does no harm.
void SetServerHooks() {
    TalvyGameConfig& hooks = TalvyGameConfig::Instance();
    hooks.UITipCmnCall = [](const std::string& msg, Action call) {
        TipCmnUICtrl::Instance().Show(msg, std::move(call));
    };
    hooks.UITipReSubmitCall = [](Action call) { TipCmnUICtrl::Instance().ReSubmitShow(std::move(call)); };
    // One hook serves both directions: `true` opens the loading screen, `false` closes it.
    hooks.UILoadingCall = [](bool isShow) {
        if (isShow)
            TipLoadingUICtrl::Instance().Show();
        else
            TipLoadingUICtrl::Instance().Close();
    };
}

} // namespace

void UIInit(const Node& uiRoot) {
    GameZone& zone = GameZone::Instance();
    // The fallback picture is taken from a node of the scene, so it needs no loading of its own.
    zone.DefultAvator = uiRoot.Require<RawImage>("DefultAvator")->GetTexture();
    // Done before the controllers get their panels, so that sizes read during binding are already
    // the final ones.
    if (zone.isTablet) TabletTablet(uiRoot);
    // The tip panels come before the lobby and the round, whose code may want to show a message.
    BindTipPanels(uiRoot.Require("Tip"));
    PopUIInit(uiRoot.Require("Pop"));
    HallUICtrl::Instance().Init(uiRoot.Require("Hall"));
    RoundUIInit(uiRoot.Require("UI"));
}

void GameStartOnce() {
    // The store page's base comes from the settings and the application's id from the device
    // facts, so neither is fixed here.
    GameZone::Instance().APP_STORE =
        Settings::Get().storePage + "/store/apps/details?id=" + Device::Get().Facts().appId;
    GameZone::LogAttribution();
}

void GameStart(bool isReLogin) {
    GameZone& zone = GameZone::Instance();
    // Read afresh on each start, because after a sign-in to another account the count is a
    // different one.
    zone.AllGameRound = DataManager::Instance().AllGameRound();
    zone.Gameing = false;

    // The daily features load their state before the lobby starts, so that the lobby can already
    // draw on it.
    DailySignDataManager::Instance().Init();
    DailyVipStoreDataManager::Instance().Init();
    OfflineTimeManager::Instance().Init();
    GameDayManager::Instance().Init();

    HallUICtrl::Instance().Start(isReLogin);

    GameSettingsUICtrl::Instance().Start();

    SetServerHooks();

    // The tutorial takes over from here. Returning early keeps the automatic pop-ups from covering
    // it, and also skips the lobby music, which is started from their callback.
    if (NoviceGuideUICtrl::InGuide()) return NoviceGuideUICtrl::Instance().Show(NoviceGuideType::MatchGuide);
    GameAutoPopModule::Instance().Init();
    // The music is passed as a callback and so is left to the launcher, rather than started right
    // here.
    GameAutoPopModule::Instance().LoginPopLauncher([] { SoundManager::GetInstance().PlayHallBGM(); });
}

} // namespace game::MainScene
