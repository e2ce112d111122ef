#pragma once

#include "engine/scene/Node.h"

namespace game {

/// The letters above the card. They ripple for a bingo, and one lights up for the column of the newest call.
class MapTitleCtrl {
public:
    void Init(const engine::Node& title, const engine::Node& letterEffect);
    void SkinSelect() const;
    /// Neither restarts an animation that is playing.
    void MapTitleStartPlay() const;
    void TitleEffectStartPlay(int idx) const;
    void ShowEffectStar() const { TitleEffectStarVisible(true); }
    void HideEffectStar() const { TitleEffectStarVisible(false); }
    void TitleEffectStarVisible(bool visible) const { effect_.Require("Star").SetActive(visible); }

private:
    engine::Node title_;
    engine::Node effect_;
};

} // namespace game
