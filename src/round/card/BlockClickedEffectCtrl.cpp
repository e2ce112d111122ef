/*
 * Shows a burst at a daubed cell and hides it after the skin's effect time. The children of the
 * parent node are the pool, and an inactive child is a free one.
 */
#include "round/card/BlockClickedEffectCtrl.h"

#include "app/FrameScheduler.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void BlockClickedEffectCtrl::UpdateSkin() const {
    // Without this, `GetEffect` would go on handing out bursts of the previous skin.
    for (const Node& effect : effectShowParent_.Children()) effect.Destroy();
}

void BlockClickedEffectCtrl::ShowEffect(Vec2 position) const {
    const Node effect = GetEffect();
    effect.SetPosition(position);
    effect.Show();
    FrameScheduler::Instance().Delay(BingoSkinManager::Instance().GetBlockSelectedEffectTime(),
                                     [effect] { effect.Hide(); });
}

Node BlockClickedEffectCtrl::GetEffect() const {
    for (int i = effectShowParent_.ChildCount() - 1; i >= 0; --i)
        if (Node effect = effectShowParent_.Child(i); !effect.IsActive()) return effect;
    // Reached only when every burst is in use, so the pool grows to the largest number shown at
    // once.
    return BingoSkinManager::Instance().GetBlcokClickedEffect().Clone(effectShowParent_);
}

} // namespace game
