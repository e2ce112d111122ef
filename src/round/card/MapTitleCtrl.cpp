/*
 * Plays two animations over the title letters by enabling their animators, and disables each again
 * when its clip ends so that it can be played the next time. The letter effect is a single node
 * that moves from letter to letter.
 */
#include "round/card/MapTitleCtrl.h"

#include "app/widgets/AnimationCall.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void MapTitleCtrl::Init(const Node& title, const Node& letterEffect) {
    title_ = title;
    effect_ = letterEffect;
    AnimationCall::On(title, [title] { title.Get<Animator>()->SetEnabled(false); });
    // The lambda keeps a copy of this object, so both nodes must be set before it is made. The
    // star appears when the clip is over and stays until HideEffectStar.
    AnimationCall::On(letterEffect, [self = *this] {
        self.effect_.Get<Animator>()->SetEnabled(false);
        self.ShowEffectStar();
    });
}

void MapTitleCtrl::SkinSelect() const {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    title_.SetPosition(skin.GetMapTitlePos());
    effect_.SetWorldPosition(title_.WorldPosition());
    for (int i = 0; i < title_.ChildCount(); ++i) {
        const Node letter = title_.Child(i);
        // The skin must supply a position and a sprite for each child of the title.
        letter.SetPosition(skin.GetMapTitleFontPoss()[i]);
        letter.Get<Image>()->SetSprite(skin.GetMapTitles()[i]);
        letter.Get<Image>()->SetNativeSize();
    }
}

void MapTitleCtrl::MapTitleStartPlay() const {
    title_.Get<Animator>()->SetEnabled(true);
}

void MapTitleCtrl::TitleEffectStartPlay(int idx) const {
    // Sitting under the letter at offset zero, the effect follows wherever the skin has put it.
    effect_.SetParent(title_.Child(idx), false);
    effect_.SetPosition({0, 0});
    effect_.Get<Animator>()->SetEnabled(true);
}

} // namespace game
