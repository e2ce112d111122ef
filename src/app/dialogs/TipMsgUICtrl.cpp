/*
 * Shows a short text and takes each frame's time off timeLeft_ until Close hides it. Showing again
 * sets the time back to full. Init closes too, so a new scene's panel starts hidden and without a
 * running countdown.
 */
#include "app/dialogs/TipMsgUICtrl.h"

#include "app/FrameScheduler.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

void TipMsgUICtrl::Init(const Node& panel) {
    thisUI_ = panel;
    Close();
}

void TipMsgUICtrl::Show(std::string_view msg) {
    thisUI_.GetInChildren<Text>()->SetText(msg);
    StartTime();
    Visible(true);
}

void TipMsgUICtrl::StartTime() {
    constexpr float TIME = 2;
    timeLeft_ = TIME;
    FrameScheduler::Instance().registLoop({this, &TipMsgUICtrl::Update});
}

void TipMsgUICtrl::Update() {
    timeLeft_ -= Clock::Get().Delta();
    if (timeLeft_ <= 0) Close();
}

void TipMsgUICtrl::Close() {
    FrameScheduler::Instance().removeLoop({this, &TipMsgUICtrl::Update});
    Visible(false);
}

} // namespace game
