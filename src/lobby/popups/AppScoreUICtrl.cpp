/*
 * Collects a star rating, reports it and then lets the caller carry on. `userStars_` holds the
 * choice between taps, and SetStars keeps it in step with the lit stars and the OK button. Only OK
 * leaves the pop-up from here, and it needs at least one star.
 */
#include "lobby/popups/AppScoreUICtrl.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "engine/outside/Device.h"
#include "engine/ui/Button.h"
#include "player/DataManager.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

void AppScoreUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    content_ = panel.Require("Content");
    for (int i = 0; i < MAX; ++i) OnClick(content_.Require("Gray").Child(i), "", [this, i] { ClickStars(i); });
    OnClick(content_, "OKBtn", this, &AppScoreUICtrl::ClickOK);
}

void AppScoreUICtrl::Show(Action call) {
    SoundManager::Instance().PlayUIPop();
    closeCall_ = std::move(call);
    SetStars(-1);
    popup_.Open();
}

void AppScoreUICtrl::SetStars(int stars) {
    userStars_ = stars;
    // For 3 stars, children 0 to 2 light up and 3 and 4 go dark. The -1 from Show lights none and
    // puts the grey button in place of OK.
    for (int i = 0; i < MAX; ++i) content_.Require("Light").Child(i).SetActive(i < stars);
    content_.Require("OKBtn").SetActive(stars > 0);
    content_.Require("GrayBtn").SetActive(stars <= 0);
}

void AppScoreUICtrl::ClickStars(int starIdx) {
    SetStars(starIdx + 1);
}

void AppScoreUICtrl::ClickOK() {
    GameZone::LogEvent("AppScore_" + std::to_string(userStars_));
    TalvyGameLogin::Instance().AppScoreReport(userStars_);
    DataManager::Instance().SetAppScore(false);
    // The flag is cleared before the save so that the save includes it. The store page opens from
    // the save's callback, which holds its own copy of the verdict.
    DataManager::Instance().SaveData([delighted = userStars_ == MAX] {
        if (delighted) Device::Get().OpenUrl(GameZone::Instance().APP_STORE);
    });
    popup_.Hide();
    closeCall_();
}

} // namespace game
