/*
 * Draws one day's cell and plays its part in two chained animations. `SetData` picks the parts to
 * show, and `Collapse` sets the scale to 0 for `ShowAnimation` to grow from. Both animations call
 * their next link before their own last step, which carries the wave from cell to cell.
 */
#include "lobby/daily/DailySignItem.h"

#include "app/text/UnitText.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "lobby/daily/DailySignDataManager.h"

namespace game {

using namespace engine;

void DailySignItem::SetData(bool isCurDay, bool isSigned, bool isPassed, const MSGUnit& rewardData) const {
    const auto show = [this](const char* name, bool shown) { cell_.Require(name).SetActive(shown); };
    show("CmnBg", !isCurDay);
    show("CurBg", isCurDay);
    SetShining(isCurDay);

    // Today is shaded once claimed, another day once it has passed. A missed day thus gets the
    // mask without the flag.
    const bool shaded = isCurDay ? isSigned : isPassed;
    show("Mask", shaded);
    show("SignedFlag", shaded && isSigned);

    const bool cash = IsCash(rewardData);
    show("Cash", cash);
    show("Diamond", IsDiamond(rewardData));
    show("Exp", rewardData.unit == units::kExperience);
    show("CmnValue", !cash && !isCurDay);
    show("CurValue", !cash && isCurDay);
    for (const char* value : {"Cash", "CmnValue/Value", "CurValue/Value"})
        cell_.Require<Text>(value)->SetText(DailySignDataManager::RewardText(rewardData));
}

void DailySignItem::SetShining(bool shining) const {
    const Node light = cell_.Require("CurBg/Light");
    // The shine loops forever, so the old tween has to go before another starts, and the opacity
    // it left halfway is reset.
    Tween::KillAll(light);
    light.SetOpacity(1);
    if (shining) Tween::Opacity(light, 0.5f, 1).Loop(Tween::kForever, Tween::Looping::BackAndForth);
}

void DailySignItem::Collapse() const {
    Tween::KillAll(cell_);
    cell_.SetScale(0);
    SetShining(false);
}

void DailySignItem::ShowAnimation() const {
    Tween::Scale(cell_, 1.1f, 0.3f).Then([this] {
        Tween::Scale(cell_, 0.9f, 0.3f).Then([this] {
            // Starts the next cell 0.3 + 0.3 = 0.6 seconds after this one, while this one settles
            // to full size.
            ShowAnimationCall();
            Tween::Scale(cell_, 1, 0.2f);
        });
    });
}

void DailySignItem::HideAnimation() const {
    Tween::Scale(cell_, 0.9f, 0.2f).Then([this] {
        Tween::Scale(cell_, 1.1f, 0.3f).Then([this] {
            HideAnimationCall();
            Tween::Scale(cell_, 0, 0.3f).Then([this] { SetShining(false); });
        });
    });
}

} // namespace game
