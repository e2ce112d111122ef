#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The overlay that covers the game while another account's data loads.
class TipUpdatingUICtrl : public engine::Singleton<TipUpdatingUICtrl> {
public:
    void Init(const engine::Node& panel) {
        thisUIGo_ = panel;
        Hide();
    }
    void Show() const { SetVisible(true); }
    void Hide() const { SetVisible(false); }
    void SetVisible(bool visible) const { thisUIGo_.SetActive(visible); }

private:
    engine::Node thisUIGo_;
};

} // namespace game
