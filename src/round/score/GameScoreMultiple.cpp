/*
 * Runs the score multiplier's level, its time and its button's charge. Changes of level go through
 * `SetValue`, which sets the time and redraws badge, background, button and time bar. The charge
 * is kept apart from the level: running out of time leaves it, and a tap empties it.
 */
#include "round/score/GameScoreMultiple.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/tutorial/NoviceGuideUICtrl.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {
constexpr float EnableTime = 10;
constexpr float AddEnableTimeValue = 5;
/// The charge of one daub at each level.
constexpr std::array<int, GameScoreMultiple::Max> valueAdd{50, 40, 30, 15, 15};
} // namespace

void ShowMultipleBadge(const Node& badge, const Node& sprites, int level) {
    badge.SetActive(level > 1);
    if (level <= 1) return;
    badge.Get<Image>()->SetSprite(sprites.Require<Image>(std::to_string(level))->GetSprite());
    badge.Get<Image>()->SetNativeSize();
}

void GameScoreMultiple::Init(const Node& topBar, const Node& levelBgs, const Node& button) {
    badge_ = topBar.Require("MultipleFontShow");
    enableTimeShow_ = topBar.Require("MultipleProgress");
    levelBgs_ = levelBgs;
    btnRoot_ = button;
    OnClick(button, "GrayBg", this, &GameScoreMultiple::Click);
}

void GameScoreMultiple::UpdateSkin() {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    btnRoot_.SetPosition(skin.GetScoreMultiplePos());
    ReplaceSkinCopy(moreBgUI_, skin.GetToolBtnHasMoreBg() ? skin.GetMultipleBtnMoreBgUI() : Node(), btnRoot_);
}

void GameScoreMultiple::Ready() {
    // Emptied before `SetValue`, which draws the button from the charge.
    charge_.Reset();
    SetValue(1);
    btnRoot_.SetActive(!NoviceGuideUICtrl::InGuide());
}

void GameScoreMultiple::Update(float deltaTime) {
    if (value_ > 1) {
        enableTimeLeft_ -= deltaTime;
        if (enableTimeLeft_ > 0)
            ShowTimeLeft();
        else
            SetValue(1);
    }
    if (charge_.Update(deltaTime)) ShowCharge();
}

void GameScoreMultiple::AddBtnProgress() {
    // At x1 two daubs of 50 fill the button; at x4 and x5 it takes seven of 15, the last one cut
    // off at 100. The level is at least 1, so the index stays in range.
    if (!NoviceGuideUICtrl::InGuide()) charge_.Add(valueAdd[value_ - 1]);
}

void GameScoreMultiple::AddEnableTime() {
    // With 7 seconds left a daub gives 10, not 12; at x1 there is no time to extend.
    if (value_ > 1) enableTimeLeft_ = std::min(enableTimeLeft_ + AddEnableTimeValue, EnableTime);
}

void GameScoreMultiple::Click() {
    charge_.Reset();
    // At x5 the level stays, but the tap still restores the full ten seconds.
    SetValue(std::min(value_ + 1, Max));
}

void GameScoreMultiple::SetValue(int level) {
    value_ = level;
    enableTimeLeft_ = level > 1 ? EnableTime : 0;
    ShowMultipleBadge(badge_.Require("Show"), badge_.Require("Sprite"), level);
    for (int each = 2; each <= Max; ++each) levelBgs_.Require(std::to_string(each)).SetActive(each == level);
    ShowCharge();
    ShowTimeLeft();
}

void GameScoreMultiple::ShowCharge() const {
    MultipleBtnUIState(!charge_.Full());
    EnableButton(charge_.Full());
}

void GameScoreMultiple::MultipleBtnUIState(bool isGray) const {
    // At x5 the button goes on showing 5, as there is no higher level. The loop also switches the
    // other levels off, so the previous picture goes out.
    const int next = std::min(value_ + 1, Max);
    for (int level = 2; level <= Max; ++level) {
        const Node gray = btnRoot_.Require(std::to_string(level) + "Gray");
        gray.SetActive(level == next && isGray);
        gray.Require<Image>("Progress")->SetFillAmount(charge_.Fill());
        btnRoot_.Require(std::to_string(level) + "Light").SetActive(level == next && !isGray);
    }
}

void GameScoreMultiple::ShowTimeLeft() const {
    // `Update` calls this only with time left, and `SetValue` with 10 or 0, so the scale stays
    // between 0 and 1.
    enableTimeShow_.SetScale({enableTimeLeft_ / EnableTime, 1});
}

void GameScoreMultiple::EnableButton(bool enable) const {
    btnRoot_.Require<Button>("GrayBg")->SetInteractable(enable);
}

} // namespace game
