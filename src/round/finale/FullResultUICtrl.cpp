/*
 * Adds up the two bonuses of a full card, one after the other. Show fills both rows and opens the
 * popup, whose callback starts the first row; when that has counted up it starts the second, and
 * after a pause the panel closes and reports the sum.
 */
#include "round/finale/FullResultUICtrl.h"

#include "app/FrameScheduler.h"

namespace game {

using namespace engine;

namespace {
constexpr int ForceScoreBase = 2000;
constexpr float SECOND_SCORE = 1000;
constexpr float kLingerSeconds = 4;
} // namespace

void FullResultUICtrl::Init(const Node& panel) {
    popup_.Bind(panel, [this] { forceScoreItem_.StartShow([this](int add) { ForceScoreEnd(add); }); });
    forceScoreItem_.Init(panel.Require("FullFourceScore"));
    timeScoreItem_.Init(panel.Require("FullTimeScore"));
}

void FullResultUICtrl::Show(float leftTime, int gameMultiple, std::function<void(int)> call) {
    // The rows add to this, so it must start from zero for each panel.
    finalAddScore_ = 0;
    closeCall_ = std::move(call);
    const Node badges = popup_.Panel().Require("Sprite");
    forceScoreItem_.SetData(ForceScoreBase, gameMultiple, badges);
    // Each second left is worth 1000 points: 12.5 seconds give 12500. With a multiplier of 2 that
    // row adds 25000 and the fixed one 4000, 29000 in all.
    timeScoreItem_.SetData(static_cast<int>(leftTime * SECOND_SCORE), gameMultiple, badges);
    // Opened last, since the first row must have its data before it starts.
    popup_.Open();
}

void FullResultUICtrl::Update(float deltaTime) {
    forceScoreItem_.Update(deltaTime);
    timeScoreItem_.Update(deltaTime);
}

void FullResultUICtrl::ForceScoreEnd(int forceAdd) {
    finalAddScore_ += forceAdd;
    timeScoreItem_.StartShow([this](int add) { TimeScoreEnd(add); });
}

void FullResultUICtrl::TimeScoreEnd(int timeAdd) {
    finalAddScore_ += timeAdd;
    // Leaves the final numbers on screen for a while before closing.
    FrameScheduler::Instance().Delay(kLingerSeconds, [this] { Close(); });
}

void FullResultUICtrl::Close() {
    popup_.Hide();
    closeCall_(finalAddScore_);
}

} // namespace game
