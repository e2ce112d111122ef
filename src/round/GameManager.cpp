/*
 * Runs a bingo round as a small state machine and connects the round's panels with each other.
 * `Start` binds the scene; a round then goes through `PreReady`, `PreStart` and the count to
 * `BingoStart`, and `GameUpdate` advances whatever the current state needs. A round ends on time
 * through `TimeOutEnd`, or through the full-house finale, and both paths meet in `ShowRoundOver`.
 * `isPause_` stops the whole round, whereas the judge's tool pause stops only part of it.
 */
#include "round/GameManager.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/dialogs/BigMsgTipUICtrl.h"
#include "app/images/CaptureManager.h"
#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "lobby/HallUICtrl.h"
#include "lobby/tutorial/NoviceGuideUICtrl.h"
#include "round/DaubJudge.h"
#include "round/MainScene.h"
#include "round/RoundParts.h"
#include "round/finale/FullResultUICtrl.h"
#include "round/match/RoundOverUICtrl.h"
#include "round/pause/GameEndResureUICtrl.h"
#include "round/pause/GamePauseUICtrl.h"
#include "round/skins/BingoSkinManager.h"
#include "round/skins/SkinHowPlayUICtrl.h"
#include "round/tools/GoldenBallUICtrl.h"

namespace game {

using namespace engine;

// The judge keeps a reference to `*parts_`, so `parts_` must stay declared before `judge_`: it is
// then built first and destroyed last.
GameManager::GameManager() : parts_(std::make_unique<RoundParts>()), judge_(std::make_unique<DaubJudge>(*parts_)) {}

// Defined here because the header only forward-declares `RoundParts` and `DaubJudge`, and
// `unique_ptr` needs the complete types to delete them.
GameManager::~GameManager() = default;

void GameManager::Start() {
    GameZone::Instance().Scene_Preing = false;
    GameZone::Instance().InitScreenScaleHeight();
    CaptureManager::Instance().Init(Scenes::Get().Require("/CaptureCanvas"));
    Init();
    MainScene::GameStartOnce();
    GameStart(false);
}

void GameManager::Init() {
    const Node uiRoot = Scenes::Get().Require("/UICanvas");
    liHuaGo_ = Scenes::Get().Require("/lihua");
    HideLiHua();
    MainScene::UIInit(uiRoot);
    // A later `Init` keeps the bound controllers; `CtrlsInit` then merely assigns the same
    // callbacks again.
    if (!parts_->gameRootGo) parts_->Init(uiRoot);
    CtrlsInit();
}

// The panels don't know one another: each reports through a callback, and the links are made here.
// Plain captures of `this` go into members of `parts_`, which this object owns.
void GameManager::CtrlsInit() {
    MapCtrls& map = parts_->mapCtrl;
    map.ClickCall = [this](int value) { ClickBlock(value); };
    map.BingoCall = [this] { BingoCall(); };
    map.FullHouseGameEndCall = [this] { FullHouseGameEnd(); };
    map.StartFullHouseCall = [this] { StartFullHouse(); };
    map.FullHouseCloseCall = [this] { FullHouseUICloseCall(); };

    parts_->timeCtrl.PauseCall = [this] { ClickPause(); };
    parts_->contrastCtr.NewContrastCall = [this](int value) { NewContrastCall(value); };
    parts_->contrastCtr.TipCall = [&map](int value) { map.BlockTip(value); };
    parts_->contrastCtr.StartDisappearCall = [&map] { map.HideTitleStar(); };

    DaubJudge& judge = *judge_;
    parts_->fourSelectBlockCtrl.ClickCall = [&judge] { judge.ClickFourSelectBlock(); };
    parts_->selfSelectBlockCtrl.ClickCall = [&judge] { judge.ClickSelfSelectBlock(); };
    // The golden ball's window is a singleton and not part of `parts_`, so its callbacks are tied
    // to the judge's lifetime with `Guard`.
    GoldenBallUICtrl::Instance().ClickValueCall =
        judge.Guard([&judge](int value) { judge.FourSelectValueCall(value); });
    GoldenBallUICtrl::Instance().TimeOutCall = judge.Guard([&judge] { judge.FourSelectValueTimeOutCall(); });
}

void GameManager::GameStart(bool isReLogin) {
    MainScene::GameStart(isReLogin);
}

void GameManager::Update() {
    if (GameZone::Instance().outGame) return;
    const float deltaTime = Clock::Get().Delta();
    HallUICtrl::Instance().Update(deltaTime);
    // A paused round doesn't stop the lobby, which has been updated just above.
    if (!isPause_) GameUpdate(deltaTime);
}

void GameManager::PreReady() {
    GameZone::Instance().Gameing = true;
    SoundManager::GetInstance().StopMusic();
    CheckGameSkin();
    Ready();
}

void GameManager::CheckGameSkin() {
    const int skin = BingoSkinManager::Instance().GetSkinIdx();
    // Stores the new index and compares the old one in a single step, so the parts are reskinned
    // only on a change. The initial -1 makes the first real index count as one.
    if (std::exchange(nowSkinIdx_, skin) != skin) parts_->UpdateSkin();
}

// Clears what the last round left open and loads the new match: the source numbers go to the card,
// the check numbers to the caller. Nothing moves yet; the count's callback leads to `BingoStart`,
// and the round clock's ends the round with its score kept.
void GameManager::Ready() {
    CloseRoundDialogs();
    RoundOverUICtrl::Instance().Close();
    RoundParts& p = *parts_;
    p.mapCtrl.Ready(bingoData_.bingoSourceNumbers);
    p.timeCtrl.Ready([this] { TimeOutEnd(false); });
    p.scoreCtrl.Ready();
    p.contrastCtr.Ready(bingoData_.bingoCheckNumbers);
    p.readyUICtrl.Ready([this] { BingoStart(); });
    p.fourSelectBlockCtrl.Ready();
    p.selfSelectBlockCtrl.Ready();
    p.gameBgGo.Show();
    p.uiBottomRoot.Show();
    p.gameRootGo.Show();
}

// Holds the round until the skin's instructions are dismissed. Only then does the state become
// `Ready`, which lets `GameUpdate` run the count.
void GameManager::PreStart() {
    isPause_ = true;
    SkinHowPlayUICtrl::Instance().Show(Guard([this] {
        SoundManager::GetInstance().PlayGameStartTime();
        parts_->readyUICtrl.StartGame();
        gameState_ = GameState::Ready;
        isPause_ = false;
    }));
}

void GameManager::BingoStart() {
    // A tool left open at the end of the last round would otherwise still set the rule for the
    // first tap.
    judge_->Reset();
    // The practice round isn't counted, and has no deadline.
    if (!NoviceGuideUICtrl::InGuide()) {
        GameZone::Instance().AllGameRoundAdd();
        // An absolute deadline, apart from the round clock. `SecondUpdate` doesn't look at
        // `isPause_`, so time spent in the pause dialog counts against it.
        forceTime_ = LocalTimeManager::GetTarget(GameZone::Instance().MaxGameTimeSeconds());
        // `PreGameEnd` takes this off again; a round must pass through there before the next one
        // starts.
        FrameScheduler::SecondUpdate().Add(this, &GameManager::SecondUpdate);
    }
    parts_->mapCtrl.Start();
    parts_->timeCtrl.Start();
    parts_->contrastCtr.ShowNewContrast();
    isPause_ = false;
    gameState_ = GameState::Gameing;
}

void GameManager::GameUpdate(float deltaTime) {
    RoundParts& p = *parts_;
    if (gameState_ == GameState::Ready) {
        p.readyUICtrl.Update(deltaTime);
    } else if (gameState_ == GameState::Gameing) {
        if (!judge_->IsToolPause()) {
            if (!NoviceGuideUICtrl::InGuide()) p.timeCtrl.Update(deltaTime);
            // The clock's update may just have run out and ended the round through `TimeOutEnd`;
            // the caller must not go on after that.
            if (gameState_ != GameState::Gameing) return;
            p.contrastCtr.Update(deltaTime);
        }
        // Outside the check above, because a waiting tool is itself what sets the tool pause;
        // inside, its time would never run down.
        judge_->ToolTimeDown(deltaTime);
        p.scoreCtrl.Update(deltaTime, judge_->IsToolPause());
        p.fourSelectBlockCtrl.Update(deltaTime);
        p.selfSelectBlockCtrl.Update(deltaTime);
        GoldenBallUICtrl::Instance().Update(deltaTime);
    } else if (gameState_ == GameState::FullHouse) {
        // The score panel keeps updating in the finale, with the same hold as during a tool.
        p.scoreCtrl.Update(deltaTime, true);
        FullResultUICtrl::Instance().Update(deltaTime);
    }
}

void GameManager::SecondUpdate() {
    const int forceTimeLeft = LocalTimeManager::ToTarget(forceTime_);
    if (GamePauseUICtrl::Instance().IsShowing())
        GamePauseUICtrl::Instance().UpdateTime(NumberExpand::ToTime(forceTimeLeft));
    if (forceTimeLeft <= 0) TimeOutEnd(true);
}

void GameManager::TimeOutEnd(bool scoreZero) {
    // Several sources can ask for the end: the round clock, the deadline and the pause dialog.
    // Once the round is over, a further request must not show a second result.
    if (gameState_ == GameState::End) return;
    PreGameEnd();
    if (scoreZero) BigMsgTipUICtrl::Instance().Show("Game timeout, the score will be 0 points");
    ShowRoundOver(scoreZero ? 0 : parts_->scoreCtrl.GetFinalScore(), false);
}

// Leaves `gameState_` alone: the caller moves on to `FullHouse` or `End`. The judge loses only its
// countdown here, and its rule is reset in `BingoStart`.
void GameManager::PreGameEnd() {
    RoundParts& p = *parts_;
    judge_->StopToolTime();
    p.timeCtrl.End();
    p.scoreCtrl.End();
    p.fourSelectBlockCtrl.End();
    p.selfSelectBlockCtrl.End();
    p.mapCtrl.End();
    FrameScheduler::SecondUpdate().Remove(this, &GameManager::SecondUpdate);
    CloseRoundDialogs();
}

void GameManager::CloseRoundDialogs() {
    parts_->toolMaskCtrl.Close();
    GoldenBallUICtrl::Instance().Close();
    GamePauseUICtrl::Instance().Close();
    GameEndResureUICtrl::Instance().Close();
}

void GameManager::ShowRoundOver(int finalScore, bool isFull) {
    // Set before the result shows, so that taps and mechanics' bingos arriving later are ignored.
    GameEnd();
    // The background stays up behind the result; `HideGameUI` removes both.
    parts_->gameRootGo.Hide();
    RoundOverUICtrl::Instance().Show(bingoData_, finalScore, isFull);
}

void GameManager::HideGameUI() const {
    parts_->gameRootGo.Hide();
    parts_->gameBgGo.Hide();
}

void GameManager::ClickBlock(int blockValue) {
    // The card stays tappable, also on the round-over screen.
    if (gameState_ == GameState::Gameing) judge_->ClickBlock(blockValue);
}

void GameManager::ClickPause() {
    isPause_ = true;
    GamePauseUICtrl& dialog = GamePauseUICtrl::Instance();
    // Filled in at once, since `SecondUpdate` refreshes it only on its next tick.
    dialog.UpdateTime(NumberExpand::ToTime(LocalTimeManager::ToTarget(forceTime_)));
    // The first callback resumes the round, the second ends it with the score reached so far.
    dialog.Show(Guard([this] { isPause_ = false; }), Guard([this] { TimeOutEnd(false); }));
}

void GameManager::BingoCall() {
    parts_->contrastCtr.PlayBingoState();
    parts_->scoreCtrl.GetBingoScore();
    // `true` marks a bingo's charge; `NewContrastCall` passes `false` for a newly called number.
    parts_->fourSelectBlockCtrl.AddBtnProgress(true);
    parts_->selfSelectBlockCtrl.AddBtnProgress(true);
}

void GameManager::OutBingoCall() {
    if (gameState_ == GameState::End) return;
    SoundManager::GetInstance().PlayBingo();
    parts_->contrastCtr.PlayBingoState();
    parts_->scoreCtrl.GetBingoScore();
}

void GameManager::AddMultipleBingoScore(int multipleBingo) {
    parts_->scoreCtrl.GetMultipleBingoScore(multipleBingo);
}

void GameManager::NewContrastCall(int value) {
    parts_->mapCtrl.PlayTitleEffect(GameZone::NumberConvertIdx(value));
    parts_->fourSelectBlockCtrl.AddBtnProgress(false);
    parts_->selfSelectBlockCtrl.AddBtnProgress(false);
}

void GameManager::FullHouseGameEnd() {
    // The card may report the full house again during the finale, which must not restart it.
    if (gameState_ == GameState::FullHouse) return;
    PreGameEnd();
    gameState_ = GameState::FullHouse;
}

void GameManager::StartFullHouse() {
    parts_->mapCtrl.FullHouseSkin(nowSkinIdx_);
    GameZone::LogEvent("FullHouse");
}

// The time left and the multiplier go to the result window, which hands back the extra points.
// `FullHouseAdd` takes these with a continuation, and the final score is read only inside that,
// after the addition has reported back.
void GameManager::FullHouseUICloseCall() {
    GameScoreCtrl& score = parts_->scoreCtrl;
    FullResultUICtrl::Instance().Show(
        parts_->timeCtrl.GetLeftTime(), score.GetMultiple(), Guard([this, &score](int moreAddScore) {
            score.FullHouseAdd(moreAddScore, [this, &score] { ShowRoundOver(score.GetFinalScore(), true); });
        }));
}

void GameManager::OutClickBlock(int blockValue) {
    parts_->mapCtrl.OutClickBlock(blockValue);
}

void GameManager::GuidePauseContrast() {
    parts_->contrastCtr.GuidePauseContrast();
}

void GameManager::GuideStartContrast() {
    parts_->contrastCtr.GuideStartContrast();
}

GameProgressBtn& GameManager::FourSelectBlockCtrl() {
    return parts_->fourSelectBlockCtrl;
}

GameProgressBtn& GameManager::SelfSelectBlockCtrl() {
    return parts_->selfSelectBlockCtrl;
}

void GameManager::ShowLiHua() {
    constexpr float Time_LiHua = 3;
    // Without this, a second call would add a timer of its own; the fireworks end three seconds
    // after the first call.
    if (liHuaGo_.IsActive()) return;
    liHuaGo_.Show();
    FrameScheduler::Instance().Delay(Time_LiHua, Guard([this] { HideLiHua(); }));
}

std::vector<int> GameManager::TestValues() {
    // Five numbers for each column, from 1-15 up to 61-75. The thirteenth place, the centre of the
    // 25, holds -1 instead of a number.
    return {1, 15, 10, 2, 14, 22, 28, 25, 23, 30, 39, 35, -1, 44, 37, 51, 55, 56, 49, 52, 68, 75, 72, 64, 67};
}

std::vector<int> GameManager::TestContrast() {
    // Played against `TestValues`, the calls 44, 37, 35 and 39 complete the middle column, the
    // last of them as the thirteenth call.
    return {44, 62, 9, 16, 37, 10, 48, 2, 22, 29, 35, 49, 39, 43, 72, 21, 73, 38, 75, 42, 74};
}

} // namespace game
