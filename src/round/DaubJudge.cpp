/*
 * Judges taps on the card and keeps the state of the golden and wild ball tools. A tap is tested
 * under the current model, and an accepted one is scored either by the caller's remaining time or
 * by the tool's. Starting a tool sets the model, holds the round and hides the caller; `CloseTool`
 * undoes this after an accepted tap or when the time runs out.
 */
#include "round/DaubJudge.h"

#include "lobby/tutorial/NoviceGuideUICtrl.h"
#include "round/RoundParts.h"
#include "round/tools/GoldenBallUICtrl.h"

namespace game {

namespace {
constexpr float ToolTime = 5;
// The reciprocal of `ToolTime`, so that a full window gives a share of 1. Change the two together.
constexpr float ToolTimeMultiple = 0.2f;
} // namespace

void DaubJudge::Reset() {
    gameModel_ = GameModel::Common;
    isToolPause_ = false;
    StopToolTime();
}

void DaubJudge::ClickBlock(int blockValue) {
    // Read first: an accepted daub closes the tool.
    const GameModel model = gameModel_;
    // With 2.5 seconds left the share is 2.5 * 0.2 = 0.5. Without a countdown, as in the tutorial,
    // it is the full 1.
    const float toolShare = toolTimeLeft_.value_or(ToolTime) * ToolTimeMultiple;
    if (!Accepts(blockValue)) return parts_.mapCtrl.ContrastResult(false);

    if (model == GameModel::Common)
        parts_.scoreCtrl.EndContrast(parts_.contrastCtr.GetContrastTimePercent(blockValue));
    else
        ToolScore(toolShare);
    parts_.scoreCtrl.ContrastValueAdd();
    parts_.mapCtrl.ContrastResult(true);
}

bool DaubJudge::Accepts(int blockValue) {
    if (gameModel_ == GameModel::Common) return ModelCommon(blockValue);
    return gameModel_ == GameModel::FourSelect ? ModelFourSelect(blockValue) : ModelSelfSelect();
}

bool DaubJudge::ModelCommon(int blockValue) {
    return parts_.contrastCtr.CanContrast(blockValue);
}

bool DaubJudge::ModelFourSelect(int blockValue) {
    // A wrong number leaves the tool open and its time running, so the player can try again.
    if (blockValue != modelFourSelectValue_) return false;
    CloseTool();
    return true;
}

bool DaubJudge::ModelSelfSelect() {
    CloseTool();
    return true;
}

void DaubJudge::ToolScore(float share) {
    parts_.contrastCtr.ToolContrastRight(share);
    parts_.scoreCtrl.EndContrast(share);
}

void DaubJudge::ToolTimeDown(float deltaTime) {
    // Empty under the common rule and for a tool started in the tutorial, which therefore waits
    // without limit.
    if (!toolTimeLeft_) return;
    *toolTimeLeft_ -= deltaTime;
    if (*toolTimeLeft_ < 0)
        CloseTool();
    else
        parts_.toolMaskCtrl.ShowWindow(*toolTimeLeft_ / ToolTime);
}

void DaubJudge::ClickFourSelectBlock() {
    // A number chosen earlier gives way; its time running out would otherwise let the round go on behind the offer.
    CloseTool();
    // Must follow `CloseTool`, whose `Reset` clears this flag.
    isToolPause_ = true;
    GoldenBallUICtrl::Instance().Show(NoviceGuideUICtrl::InGuide() ? NoviceGuideUICtrl::GuideFourSelectOneValues
                                                                   : parts_.mapCtrl.GetFourSelectValues());
}

void DaubJudge::FourSelectValueCall(int value) {
    modelFourSelectValue_ = value;
    parts_.toolMaskCtrl.ShowFourSelect(value);
    StartTool(GameModel::FourSelect);
}

void DaubJudge::FourSelectValueTimeOutCall() {
    // No number was chosen, so the model is still the common one and only the hold has to be
    // lifted.
    isToolPause_ = false;
}

void DaubJudge::ClickSelfSelectBlock() {
    // `CloseTool` brings the bottom bar back.
    parts_.uiBottomRoot.Hide();
    parts_.toolMaskCtrl.ShowSelfSelect();
    StartTool(GameModel::SelfSelect);
}

void DaubJudge::StartTool(GameModel model) {
    gameModel_ = model;
    isToolPause_ = true;
    parts_.contrastCtr.Visible(false);
    if (!NoviceGuideUICtrl::InGuide())
        toolTimeLeft_ = ToolTime;
    else
        NoviceGuideUICtrl::Instance().Show(model == GameModel::FourSelect ? NoviceGuideType::GoldenBallContrast
                                                                          : NoviceGuideType::WildBallContrast);
}

void DaubJudge::CloseTool() {
    // Also drops the countdown, so `ToolTimeDown` can't close the same tool twice.
    Reset();
    parts_.toolMaskCtrl.Close();
    parts_.uiBottomRoot.Show();
    parts_.contrastCtr.Visible(true);
}

} // namespace game
