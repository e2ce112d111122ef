/*
 * Adds charge to the target up to 100 and sounds on reaching it: 80 plus 40 stops at 100.
 */
#include "round/score/Charge.h"

#include "app/sound/SoundManager.h"

namespace game {

void Charge::Add(int amount) {
    if (value_.Target() == BtnProgressMaxInt) return;
    value_.RollTo(std::min(value_.Target() + amount, BtnProgressMaxInt));
    if (value_.Target() == BtnProgressMaxInt) SoundManager::GetInstance().PlayToolBtnCanUse();
}

} // namespace game
