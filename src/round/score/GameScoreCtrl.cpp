/*
 * Adds up the round's points and plays them into the shown score. The real total changes at once;
 * the shown one starts rolling when a pop-up's animation ends, or straight away for the full-house
 * bonus. The multiplier is applied when points are added, so a later change of level leaves
 * earlier points alone.
 */
#include "round/score/GameScoreCtrl.h"

#include "app/FrameScheduler.h"
#include "app/text/NumberExpand.h"
#include "app/widgets/AnimationCall.h"
#include "engine/animation/Tween.h"

namespace game {

using namespace engine;

namespace {
constexpr float ScoreBase = 1000;
constexpr int BingoScoreBase = 1200;
} // namespace

void GameScoreCtrl::Init(const Node& topBar, const Node& levelBgs, const Node& button) {
    scoreShow_ = topBar.Require<Text>("Score");
    popupParent_ = topBar.Require("SingleScore/Parent");
    popups_.Bind(topBar.Require("SingleScore/Template"), topBar.Require("SingleScore/Pool"));
    multiple_.Init(topBar, levelBgs, button);
}

void GameScoreCtrl::Ready() {
    userSocre_ = 0;
    roll_.Reset(0);
    scoreShow_->SetText("0");
    popups_.ReturnAll();
    multiple_.Ready();
}

void GameScoreCtrl::Update(float deltaTime, bool isToolPause) {
    if (roll_.Update(deltaTime)) scoreShow_->SetText(NumberExpand::ToScore(roll_.Now()));
    if (!isToolPause) multiple_.Update(deltaTime);
}

void GameScoreCtrl::EndContrast(float leftTimePercent) {
    // A share of 0.75 gives 750 points, which become 1500 at x2; fractions are cut off.
    GetSingleScore(static_cast<int>(leftTimePercent * ScoreBase));
}

void GameScoreCtrl::ContrastValueAdd() {
    multiple_.AddBtnProgress();
    multiple_.AddEnableTime();
}

void GameScoreCtrl::GetMultipleBingoScore(int extraMultiple) {
    GetSingleScore(extraMultiple * BingoScoreBase);
}

void GameScoreCtrl::FullHouseAdd(int addValue, Action call) {
    // The bonus goes in as it is, without the multiplier.
    RealScoreAdd(addValue);
    roll_.RollTo(userSocre_);
    FrameScheduler::Instance().Delay(1, Guard(std::move(call)));
}

void GameScoreCtrl::GetSingleScore(int points) {
    const int score = GetMultiple() * points;
    RealScoreAdd(score);

    // A new pop-up goes in by the score, and those of a moment before make room beside it rather than lie under it.
    constexpr float kApart = 250;
    constexpr float kMakeRoomSeconds = 0.15f;
    PlainRow& popup = popups_.Take(popupParent_);
    const std::vector<PlainRow*>& shown = popups_.Used();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Stops slides still running from the last addition, which would pull against the new
        // ones.
        Tween::KillAll(shown[i]->node);
        // Relies on the newest being last in the list. Of three, the oldest moves to -500, the
        // next to -250, and the new one stays at 0.
        if (shown[i] != &popup) Tween::MoveX(shown[i]->node, -kApart * float(shown.size() - 1 - i), kMakeRoomSeconds);
    }
    popup.node.SetPosition({0, 0});
    popup.node.Get<Text>()->SetText('+' + NumberExpand::SelfString(score));
    AnimationCall::On(popup.node, Guard([this, &popup] {
                          popups_.Return(popup);
                          // The target is the total at this moment, so it includes additions whose
                          // pop-ups are still flying.
                          roll_.RollTo(userSocre_);
                      }));
}

} // namespace game
