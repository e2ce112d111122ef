/*
 * Fills the skin page with tiles and carries out a change of skin. Click hands the choice to the
 * skin manager, and its callback redraws the lobby and the tiles, restarts the music and goes back
 * to the game view.
 */
#include "lobby/skins/HallSkinUICtrl.h"

#include "app/sound/SoundManager.h"
#include "lobby/HallUICtrl.h"
#include "player/UserInfo.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

void HallSkinUICtrl::Init(const engine::Node& page) {
    const engine::Node parent = page.Require("View/Viewport/Content/Parent");
    // A second Init would otherwise add its tiles after the old ones and break the match of
    // position and skin index.
    items_.clear();
    for (int idx = 0; idx < BingoSkinManager::MAX_Idx; ++idx)
        items_.emplace_back(idx, parent.Require("HallSkin" + std::to_string(idx)), [this, idx] { Click(idx); });
}

void HallSkinUICtrl::Start() const {
    const BingoSkinManager& skins = BingoSkinManager::Instance();
    for (int idx = 0; idx < std::ssize(items_); ++idx) {
        const bool locked = UserInfo::Instance().Level() < skins.GetUnlockLevel(idx);
        items_[idx].IsLock(locked);
        // A locked tile needs no call, as IsLock has already cleared its mark.
        if (!locked) items_[idx].IsUsing(idx == skins.GetSkinIdx());
    }
}

void HallSkinUICtrl::Click(int idx) {
    // One change at a time: further clicks are dropped until SkinChanged clears the flag.
    if (isChanging_) return;
    if (idx == BingoSkinManager::Instance().GetSkinIdx()) return;
    isChanging_ = true;
    BingoSkinManager::Instance().SkinSelect(idx, Guard([this] { SkinChanged(); }));
}

void HallSkinUICtrl::SkinChanged() {
    isChanging_ = false;
    HallUICtrl::Instance().UpdateSkin();
    Start();
    SoundManager::Instance().PlayHallBGM();
    HallUICtrl::Instance().ToGameView();
}

} // namespace game
