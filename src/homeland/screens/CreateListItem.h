#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"

#include <string>

namespace game {

/// One row of the build list: a piece of the current room, to buy, to earn the coins for, or completed. Pooled by
/// `HomeUIPopCreateList`.
class CreateListItem : public engine::Tracked {
public:
    explicit CreateListItem(const engine::Node& row);

    void SetData(const std::string& key, engine::Sprite icon, bool isCompleted);
    void SetWidth(float width) const { row_.SetSize({width, row_.Size().y}); }
    /// Shows the buy button of an open piece if the coins reach, and else the video button.
    void OnCoinChange(float userCoin) const;

private:
    void ClickBuy();
    void ClickVideo();

    engine::Node row_;
    std::string key_;
    float cost_ = 0;
    bool isCompleted_ = false;
};

} // namespace game
