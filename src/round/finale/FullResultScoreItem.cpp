/*
 * Shows one score row and rolls its number from the plain score to the multiplied one. SetData
 * prepares the row while it is hidden, and StartShow plays its clip, whose end starts the roll.
 * Update then carries the number on until it stops and the callback gets the target.
 */
#include "round/finale/FullResultScoreItem.h"

#include "app/text/NumberExpand.h"
#include "app/widgets/AnimationCall.h"
#include "engine/animation/Animator.h"
#include "round/score/GameScoreMultiple.h"

namespace game {

using namespace engine;

void FullResultScoreItem::Init(const Node& row) {
    thisGo_ = row;
    scoreShow_ = row.Require<Text>("Score");
    AnimationCall::On(row, [this] { ShowCompleted(); });
}

void FullResultScoreItem::SetData(int score, int multiple, const Node& badges) {
    score_.Reset(score);
    // A score of 2000 with a multiplier of 3 starts at 2000 and rolls to 6000.
    targetScore_ = score * multiple;
    scoreShow_->SetText(NumberExpand::ToScore(score));
    ShowMultipleBadge(thisGo_.Require("Multiple"), badges, multiple);
    thisGo_.Hide();
}

void FullResultScoreItem::StartShow(std::function<void(int)> call) {
    completedCall_ = std::move(call);
    thisGo_.Show();
    thisGo_.Get<Animator>()->Play();
}

void FullResultScoreItem::ShowCompleted() {
    thisGo_.Get<Animator>()->SetEnabled(false);
    ScoreAnimation();
}

void FullResultScoreItem::ScoreAnimation() {
    score_.RollTo(targetScore_);
    // Called at once as well, so if there is nothing to roll the callback still comes.
    ShowScore();
}

void FullResultScoreItem::Update(float deltaTime) {
    if (score_.Update(deltaTime)) ShowScore();
}

void FullResultScoreItem::ShowScore() {
    scoreShow_->SetText(NumberExpand::ToScore(score_.Now()));
    // Hands over the target itself, not the number on show.
    if (!score_.Rolling()) completedCall_(targetScore_);
}

} // namespace game
