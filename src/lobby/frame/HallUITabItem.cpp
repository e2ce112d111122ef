/*
 * Raises a lobby tab by playing its animator and lowers it by setting the nodes directly, with the
 * animator kept off outside the raise so that it does not hold them.
 */
#include "lobby/frame/HallUITabItem.h"

#include "app/widgets/AnimationCall.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void HallUITabItem::Init(const Node& tab, Action clickCall) {
    tab_ = tab;
    const auto animator = tab.Require<Animator>();
    animator->SetEnabled(false);
    AnimationCall::On(tab, [animator] { animator->SetEnabled(false); });
    OnClick(tab, "Defult", std::move(clickCall));
}

void HallUITabItem::UpdateSkin() const {
    tab_.Require<Image>("Defult/Icon")->SetSprite(BingoSkinManager::Instance().GetTabOff());
    tab_.Require<Image>("On")->SetSprite(BingoSkinManager::Instance().GetTabOn());
}

void HallUITabItem::On() const {
    tab_.Get<Animator>()->Play();
}

void HallUITabItem::Off() const {
    // The animator goes off before the nodes change, or a raise still in progress could write over
    // the lowered state.
    tab_.Get<Animator>()->SetEnabled(false);
    for (const char* raised : {"OnBg", "On", "Name"}) tab_.Find(raised).Hide();
    tab_.Require("Defult").Show();
}

} // namespace game
