/*
 * Asks for a rating of one to five stars, logs it and calls back. Taps go through SetStars, which
 * redraws the lights and swaps the enabled and disabled OK buttons.
 */
#include "app/dialogs/TipHavingFunUICtrl.h"

#include "app/GameZone.h"
#include "engine/outside/Device.h"
#include "engine/ui/Button.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

namespace {
constexpr int MAX = 5;
}

void TipHavingFunUICtrl::InitUI(const Node& panel) {
    popup_.Bind(panel);
    content_ = panel.Require("Content");
    for (int i = 0; i < MAX; ++i) OnClick(content_, fmt::format("Stars/Defult_{}", i), [this, i] { ClickStars(i); });
    OnClick(content_, "OKBtn", this, &TipHavingFunUICtrl::ClickOK);
}

void TipHavingFunUICtrl::Show(Action call) {
    closeCall_ = std::move(call);
    // Lights no star and shows the disabled button, so a new showing doesn't start from the last
    // rating.
    SetStars(-1);
    popup_.Open();
}

void TipHavingFunUICtrl::ClickStars(int starIdx) {
    // Indices start at 0 and ratings at 1: a tap on index 2 stores 3 and lights 0 to 2.
    SetStars(starIdx + 1);
}

void TipHavingFunUICtrl::SetStars(int stars) {
    userStars_ = stars;
    for (int i = 0; i < MAX; ++i) content_.Require(fmt::format("Stars/Light_{}", i)).SetActive(i < stars);
    content_.Require("OKBtn").SetActive(stars > 0);
    content_.Require("DisableOKBtn").SetActive(stars <= 0);
}

void TipHavingFunUICtrl::ClickOK() {
    GameZone::Instance().LogEvent(fmt::format("AppScore_{}", userStars_));
    if (userStars_ == MAX) Device::Get().OpenUrl(GameZone::Instance().APP_STORE);
    Close();
}

void TipHavingFunUICtrl::Close() {
    // Hidden before the callback, so that a callback which shows the dialog again isn't undone.
    Hide();
    closeCall_();
}

} // namespace game
