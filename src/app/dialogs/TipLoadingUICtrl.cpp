/*
 * Covers the screen with either a turning icon or a transparent layer. SetSpinning chooses between
 * them and adds or removes Update in the frame scheduler to match; Close removes it as well.
 */
#include "app/dialogs/TipLoadingUICtrl.h"

#include "app/FrameScheduler.h"

#include <cmath>

namespace game {

using namespace engine;

void TipLoadingUICtrl::Init(const Node& panel) {
    thisUI_ = panel;
    icon_ = panel.Require("Mask/Icon");
}

void TipLoadingUICtrl::Show() {
    SetSpinning(true);
    Visible(true);
}

void TipLoadingUICtrl::ShowEmpty() {
    SetSpinning(false);
    Visible(true);
}

void TipLoadingUICtrl::ShowAutoClose(float seconds) {
    Show();
    FrameScheduler::Instance().Delay(seconds, [this] { Close(); });
}

void TipLoadingUICtrl::Close() {
    FrameScheduler::Instance().removeLoop({this, &TipLoadingUICtrl::Update});
    Visible(false);
}

void TipLoadingUICtrl::SetSpinning(bool spinning) {
    thisUI_.Require("Mask").SetActive(spinning);
    thisUI_.Require("Transparent").SetActive(!spinning);
    // Removed first in either case, so showing the spinner twice in a row still leaves one
    // registration and one turn a frame.
    FrameScheduler::Instance().removeLoop({this, &TipLoadingUICtrl::Update});
    if (spinning) FrameScheduler::Instance().registLoop({this, &TipLoadingUICtrl::Update});
}

void TipLoadingUICtrl::Update() {
    constexpr float kDegreesPerFrame = -5;
    // The remainder keeps its sign and stays within a full turn: -358 - 5 = -363 becomes -3.
    icon_.SetRotation(std::fmod(icon_.Rotation() + kDegreesPerFrame, 360.0f));
}

} // namespace game
