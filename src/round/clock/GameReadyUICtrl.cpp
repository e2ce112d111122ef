/*
 * Counts down from 4 and shows the panel's child whose index is the whole seconds left, so child 3
 * comes first and child 0 last. Ready arms the count, StartGame shows the panel, and Update drives
 * it until the time falls below zero and the start callback runs.
 */
#include "round/clock/GameReadyUICtrl.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {
constexpr int TimeDown_Total = 4;
constexpr float OnceTime = 0.4f;
} // namespace

void GameReadyUICtrl::Init(const Node& panel) {
    readyUIGo_ = panel;
    for (int i = 0; i < TimeDown_Total; ++i) panel.Child(i).Hide();
    panel.Hide();
}

void GameReadyUICtrl::Ready(Action call) {
    startCall_ = std::move(call);
    timeNow_ = TimeDown_Total;
    timeNowInt_ = 0;
    UIUpdate();
}

void GameReadyUICtrl::Update(float deltaTime) {
    timeNow_ -= deltaTime;
    UIUpdate();
}

void GameReadyUICtrl::UIUpdate() {
    // Rounding down makes -0.1 into -1, which ends the count. A plain cast would give 0 and keep
    // the last step up for another second.
    const int second = static_cast<int>(std::floor(timeNow_));
    // Goes on only when the second changes, so a fade isn't restarted on every frame.
    if (std::exchange(timeNowInt_, second) == second) return;
    for (int i = 0; i < TimeDown_Total; ++i) readyUIGo_.Child(i).SetActive(i == second);

    const Node shown = readyUIGo_.Child(second);
    shown.Get<Image>()->SetAlpha(0);
    // Fading in and out takes 0.8 seconds, so a step is gone before the next one.
    Tween::Fade(shown, 1, OnceTime).Then([shown] { Tween::Fade(shown, 0, OnceTime).With(Ease::InCubic); });
    if (second >= 0) return;
    readyUIGo_.Hide();
    startCall_();
}

} // namespace game
