#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "lobby/popups/AssetsRewardGetItem.h"

namespace game {

/// Tells the player what they have just received, and on OK flies it into the top bar: cash first, then diamonds.
class AssetsRewardGetUICtrl : public engine::Singleton<AssetsRewardGetUICtrl> {
public:
    void Init(const engine::Node& panel);
    /// `cashValue` is cents. `call` runs after the last fly, or at once when there is nothing to show.
    void Show(int cashValue, int diamondValue, engine::Action call = {});

private:
    void ClickOK();

    Popup popup_;
    AssetsRewardGetItem cashItem_;
    AssetsRewardGetItem diamondItem_;
    int cashGet_ = 0;
    int diamondGet_ = 0;
    engine::Action closeCall_;
};

} // namespace game
