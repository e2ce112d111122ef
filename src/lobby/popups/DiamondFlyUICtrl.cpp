/*
 * Supplies the diamond side of the shared fly. Each icon grows and fades in at the middle, rises
 * to its own point in a table, drops back with an overshoot, and then goes to FlyIn, which takes
 * it to the top bar. The two swing moves are chained by callbacks, so no timer has to match them.
 */
#include "lobby/popups/DiamondFlyUICtrl.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/animation/Tween.h"
#include "lobby/HallUICtrl.h"

#include <array>

namespace game {

using namespace engine;

namespace {

/// A diamond rises to (x, up) and falls back to (x, down).
struct Swing {
    float x, up, down;
};

// Indexed by the icon's number, so it needs one entry for each of Count. Diamond 0 goes to (303,
// 357), then sinks to y 69 with x still 303.
constexpr std::array<Swing, DiamondFlyUICtrl::Count> kSwings{{{303, 357, 69},
                                                              {-39, 325, 16},
                                                              {-228, 290, 94},
                                                              {298, 231, -45},
                                                              {-152, 254, 45},
                                                              {129, 274, -85},
                                                              {-106, 289, 44},
                                                              {219, 291, -10}}};

} // namespace

std::string DiamondFlyUICtrl::AmountText(int amount) const {
    return NumberExpand::SelfString(amount);
}

void DiamondFlyUICtrl::PlayShowSound() const {
    SoundManager::Instance().PlayDiamondFlyShow();
}

void DiamondFlyUICtrl::Launch(int idx, const Node& item) {
    // The last flight left the icon at the target and at scale 0.8, so everything that the tweens
    // start from is set again.
    item.SetPosition(Vec2(0));
    item.SetScale(0);
    item.SetOpacity(0);
    item.Show();
    Tween::Scale(item, 1, 0.5f);
    Tween::Opacity(item, 1, 0.5f);
    const Swing swing = kSwings.at(idx);
    Tween::Move(item, {swing.x, swing.up}, 0.8f).Then([=, this] {
        Tween::MoveY(item, swing.down, 2).With(Ease::InOutBack).Then([this, idx] { FlyIn(idx, 0.8f); });
    });
}

void DiamondFlyUICtrl::PlayCollectSound() const {
    SoundManager::Instance().PlayDiamondFlyCollect();
}

void DiamondFlyUICtrl::UpdateTopBar() const {
    HallUICtrl::Instance().UpdateDiamondLerp();
}

} // namespace game
