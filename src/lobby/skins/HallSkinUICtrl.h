#pragma once

#include "engine/core/Lifetime.h"
#include "lobby/skins/HallSkinUIItem.h"

namespace game {

/// The lobby's page on which the player chooses among the skins that their level has unlocked. `HallUICtrl` owns it.
class HallSkinUICtrl : public engine::Tracked {
public:
    void Init(const engine::Node& page);
    /// Shows which skins are locked, and which is in use.
    void Start() const;
    void UserLevelUp() const { Start(); }

private:
    void Click(int idx);
    void SkinChanged();

    std::vector<HallSkinUIItem> items_; // by skin index
    bool isChanging_ = false;
};

} // namespace game
