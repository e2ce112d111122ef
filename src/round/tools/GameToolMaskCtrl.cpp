/*
 * Shows which tool is in use and how much of its time is left. `ShowFourSelect` and
 * `ShowSelfSelect` prepare their own half of the overlay, then `Show` makes that half visible and
 * hides the other. While the tool waits, `ShowWindow` is given the remaining share.
 */
#include "round/tools/GameToolMaskCtrl.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "round/caller/BallFace.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void GameToolMaskCtrl::Init(const Node& overlay) {
    thisUI_ = overlay;
    // The resting place is kept because `ShowSelfSelect` moves this node; reading it during the
    // slide would give a point on the way.
    selfSelectPos_ = overlay.Require("SelfSelect/Bottom").Position();
}

void GameToolMaskCtrl::UpdateSkin() {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    // The copy goes under the child whose position matches the skin index, so those children must
    // stay in skin order.
    ReplaceSkinCopy(skinSelfSelect_, skin.GetSelfSelect(),
                    thisUI_.Require("SelfSelect/Bottom").Child(skin.GetSkinIdx()));
}

void GameToolMaskCtrl::ShowFourSelect(int value) const {
    ShowBallFace(thisUI_.Require("FourSelect/SelectShow"), value);
    Show(true);
}

void GameToolMaskCtrl::ShowSelfSelect() const {
    const Node middle = thisUI_.Require("SelfSelect/Middle");
    middle.SetScale(1);
    Tween::Scale(middle, 1.2f, 0.2f).Then([middle] { Tween::Scale(middle, 1, 0.2f); });
    const Node bottom = thisUI_.Require("SelfSelect/Bottom");
    // Starts 450 units below its resting place and slides up in 0.3 seconds.
    bottom.SetPosition(selfSelectPos_ - Vec2(0, 450));
    Tween::Move(bottom, selfSelectPos_, 0.3f);
    Show(false);
}

void GameToolMaskCtrl::ShowWindow(float share) const {
    // Both bars are set, so callers need not say which half is showing.
    for (const char* bar : {"FourSelect/Window/Fill", "SelfSelect/Middle/Window/Fill"})
        thisUI_.Require<Image>(bar)->SetFillAmount(share);
}

void GameToolMaskCtrl::Show(bool golden) const {
    thisUI_.Require("FourSelect").SetActive(golden);
    thisUI_.Require("SelfSelect").SetActive(!golden);
    ShowWindow(1);
    thisUI_.Show();
}

} // namespace game
