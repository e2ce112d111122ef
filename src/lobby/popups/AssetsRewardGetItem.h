#pragma once

#include "engine/ui/Text.h"

namespace game {

/// One row of the reward-received pop-up, which owns two: an icon and an amount.
class AssetsRewardGetItem {
public:
    void Init(const engine::Node& icon, const engine::Node& valueShow) {
        icon_ = icon;
        valueShow_ = valueShow;
    }

    void SetVisible(bool visible) const {
        icon_.SetActive(visible);
        valueShow_.SetActive(visible);
    }

    void SetData(float posY, std::string_view valueString) const {
        icon_.SetY(posY);
        valueShow_.SetY(posY);
        valueShow_.Get<engine::Text>()->SetText(valueString);
    }

private:
    engine::Node icon_;
    engine::Node valueShow_;
};

} // namespace game
