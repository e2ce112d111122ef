/*
 * Runs a tool's button from empty to full and back. `AddBtnProgress` feeds the charge, `Update`
 * advances it and redraws the button, and `Click` empties it and reports the tap. `Init` has to
 * come first, as the rest works on the node it binds.
 */
#include "round/tools/GameProgressBtn.h"

#include "app/FrameScheduler.h"
#include "engine/ui/Image.h"
#include "lobby/tutorial/NoviceGuideUICtrl.h"
#include "round/skins/SkinAssets.h"

namespace game {

using namespace engine;

void GameProgressBtn::Init(const Node& button, ProgressBtnType type, int cmnAdd, int bingoAdd) {
    Bind(button, "GrayBg", {this, &GameProgressBtn::Click});
    thisType_ = type;
    cmnAdd_ = cmnAdd;
    bingoAdd_ = bingoAdd;
    Ready();
}

void GameProgressBtn::UpdateSkin(Vec2 localPos, const Node& moreBg) {
    GetNode().SetPosition(localPos);
    ReplaceSkinCopy(moreBgUI_, moreBg, GetNode());
}

void GameProgressBtn::Ready() {
    charge_.Reset();
    ShowCharge();
}

void GameProgressBtn::Update(float deltaTime) {
    if (!charge_.Update(deltaTime)) return;
    ShowCharge();
    // In the tutorial, a full button prompts the step that explains its tool.
    if (charge_.Full() && NoviceGuideUICtrl::InGuide()) TellGuide();
}

void GameProgressBtn::ShowCharge() const {
    SetInteractable(charge_.Full());
    GetNode().Require("Light").SetActive(charge_.Full());
    GetNode().Require("Gray").SetActive(!charge_.Full());
    GetNode().Require<Image>("Gray/Progress")->SetFillAmount(charge_.Fill());
}

void GameProgressBtn::TellGuide() const {
    using enum NoviceGuideType;
    NoviceGuideUICtrl& guide = NoviceGuideUICtrl::Instance();
    // These two states are left alone, so a charged button does not replace them with its own
    // step.
    if (guide.GuidingType() != WildBallContrast && guide.GuidingType() != Completed)
        guide.Show(thisType_ == ProgressBtnType::FourSelectOne ? GoldenBallBtn : WildBallBtn);
}

void GameProgressBtn::Click() {
    // A tap while the effect is still showing neither restarts it nor schedules a second hide.
    if (const Node effect = GetNode().Require("ClickEffect"); !effect.IsActive()) {
        effect.Show();
        FrameScheduler::Instance().Delay(0.5f, [effect] { effect.Hide(); });
    }
    // The charge is spent before the callback, which therefore finds the button already reset.
    Ready();
    ClickCall();
}

} // namespace game
