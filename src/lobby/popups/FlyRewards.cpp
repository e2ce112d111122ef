/*
 * Runs the two flies in turn by passing the second as the first one's completion call. An amount
 * of zero or less skips its overlay and goes straight on, so 0 cash and 5 diamonds starts with the
 * diamonds.
 */
#include "lobby/popups/FlyRewards.h"

#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"

namespace game {

using namespace engine;

namespace {

void FlyIfAny(RewardFly& fly, int amount, Action then) {
    if (amount > 0)
        fly.Show(amount, std::move(then));
    else if (then)
        then();
}

} // namespace

void FlyRewards(int cash, int diamonds, Action call) {
    FlyIfAny(CashFlyUICtrl::Instance(), cash,
             [diamonds, call = std::move(call)] { FlyIfAny(DiamondFlyUICtrl::Instance(), diamonds, call); });
}

} // namespace game
