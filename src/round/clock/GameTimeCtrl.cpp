/*
 * Runs the round's clock down and updates its display, music and vibration as the seconds change.
 * Ready sets the full time and stores the end callback, Start starts the music and lets the pause
 * button work, and Update does the rest on each tick.
 */
#include "round/clock/GameTimeCtrl.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "lobby/tutorial/NoviceGuideUICtrl.h"

namespace game {

using namespace engine;

namespace {
constexpr int GameTime = 120;
constexpr int BGMFastSecond = 30;
constexpr int LeftVibrationTipSec = 30;
constexpr int MinStartVibrationTip = 3;
constexpr float kHundredthsBelow = 10;
} // namespace

void GameTimeCtrl::Init(const Node& topBar) {
    gameTimeShow_ = topBar.Require<Text>("Time");
    gameTimeSmallShow_ = topBar.Require<Text>("TimeSmall");
    gameTimeSmallTextGo_ = topBar.Require("TimeSmallText");
    pauseBtnGo_ = OnClick(topBar, "Pause", this, &GameTimeCtrl::ClickPause)->GetNode();
}

void GameTimeCtrl::Ready(Action call) {
    // The button may already be visible during the count before the round, but it does nothing
    // until Start.
    pasueOrContinueEnable_ = false;
    pauseBtnGo_.SetActive(!NoviceGuideUICtrl::InGuide());
    gameTimeLeft_ = GameTime;
    // Also sets gameTimeInt_, so the first tick, at 119.98 say, counts as a change to 119.
    ShowWholeSeconds(GameTime);
    gameTimeSmallTextGo_.Hide();
    gameTimeSmallShow_->SetText("");
    timeEndCall_ = std::move(call);
}

void GameTimeCtrl::Start() {
    SoundManager::GetInstance().PlayGameBGM();
    pasueOrContinueEnable_ = true;
}

void GameTimeCtrl::Update(float deltaTime) {
    gameTimeLeft_ -= deltaTime;
    // Returns before the display code below, so no negative time is ever shown.
    if (gameTimeLeft_ < 0) {
        ShowWholeSeconds(0);
        return timeEndCall_();
    }

    const int seconds = static_cast<int>(gameTimeLeft_);
    // The text, vibration and music react to a change of second, not to each frame.
    if (seconds != gameTimeInt_) {
        ShowWholeSeconds(seconds);
        // Once at 30 seconds, then at 3, 2, 1 and 0.
        if (seconds == LeftVibrationTipSec || seconds <= MinStartVibrationTip)
            SoundManager::GetInstance().PlayVibration();
        if (seconds == BGMFastSecond) SoundManager::GetInstance().PlayFastGameBGM();
    }
    // The small digits change on every frame, so they stand outside the check above. At 9.37
    // seconds the big text has 9 and the fraction passed here is 0.37.
    if (gameTimeLeft_ < kHundredthsBelow) {
        gameTimeSmallTextGo_.Show();
        gameTimeSmallShow_->SetText(NumberExpand::BingoSmallTime(gameTimeLeft_ - float(seconds)));
    }
}

void GameTimeCtrl::ShowWholeSeconds(int seconds) {
    gameTimeInt_ = seconds;
    gameTimeShow_->SetText(NumberExpand::BingoTime(seconds));
}

void GameTimeCtrl::ClickPause() {
    if (!pasueOrContinueEnable_) return;
    PauseCall();
}

} // namespace game
