#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "engine/ui/Text.h"

namespace game {

/// Opens when a piece costs more coins than the player has, and offers a video that pays a multiple of the cost. One
/// for the process, bound to the scene at each visit.
class HomeUIPopAdCoin : public engine::Singleton<HomeUIPopAdCoin> {
public:
    void Init(const engine::Node& uiNode);
    void Show(float coinBase);

private:
    void ClickAd();
    void ClickClose();

    Popup popup_;
    engine::Ref<engine::Text> baseCoinShow_;
    engine::Node closeBtnGo_;
    float baseCoin_ = 0;
};

} // namespace game
