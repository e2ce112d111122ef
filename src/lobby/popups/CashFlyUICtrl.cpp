/*
 * Supplies the cash side of the shared fly: the amount's text, the sounds, the counter to refresh
 * and how one banknote pops up. Launch shows the icon and starts its clip, and the clip's call
 * hands it to FlyIn.
 */
#include "lobby/popups/CashFlyUICtrl.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "app/widgets/AnimationCall.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "lobby/HallUICtrl.h"

namespace game {

using namespace engine;

std::string CashFlyUICtrl::AmountText(int amount) const {
    return NumberExpand::ToCash(amount);
}

void CashFlyUICtrl::PlayShowSound() const {
    SoundManager::Instance().PlayCashFlyShow();
}

void CashFlyUICtrl::Launch(int idx, const Node& item) {
    // The icon's own clip brings it from the middle, turning.
    const auto animator = item.Require<Animator>();
    AnimationCall::On(item, [this, idx, animator] {
        animator->SetEnabled(false);
        FlyIn(idx, 0.3f);
    });
    // An earlier flight left the icon at 0.3, so it goes back to full size before it shrinks to
    // half.
    item.SetScale(1);
    Tween::Scale(item, 0.5f, 2);
    animator->Play();
    item.Show();
}

void CashFlyUICtrl::PlayCollectSound() const {
    SoundManager::Instance().PlayCashFlyCollect();
}

void CashFlyUICtrl::UpdateTopBar() const {
    HallUICtrl::Instance().UpdateCash();
}

} // namespace game
