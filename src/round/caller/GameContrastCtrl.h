#pragma once

#include "app/widgets/RowPool.h"
#include "engine/ui/Image.h"
#include "round/caller/GameContrastItem.h"

#include <deque>

namespace game {

/// Calls the round's numbers: a row of at most five balls whose newest is counted down. It says whether a number may
/// be daubed and what share of the score that earns, and shows the daub's rating. `GameManager` owns it.
class GameContrastCtrl {
public:
    void Init(const engine::Node& panel, const engine::Node& topBar);
    void Ready(std::vector<int> values);
    /// Starts the next call; the round does so once. When the order has run out, calling stops.
    void ShowNewContrast();
    void Start() { ShowNewContrast(); }
    void Update(float deltaTime);
    void PlayShowEffect() const { panel_.Require("Show").Show(); }
    void ShineEffectVisible(bool visible) const { panel_.Require("Shine").SetActive(visible); }
    void Visible(bool visible) const { panel_.SetActive(visible); }

    /// Whether the number is in the row; if so its rating shows.
    bool CanContrast(int value);
    float GetContrastTimePercent(int value) const;
    void ToolContrastRight(float percent) const;
    void PlayBingoState() const;

    void GuideStartContrast() { RunCountdown(true, 1); }
    void GuidePauseContrast() { isDowning_ = false; }

    std::function<void(int)> NewContrastCall;
    std::function<void(int)> TipCall;
    engine::Action StartDisappearCall;

private:
    void Arrived(GameContrastItem& ball);
    void NextContrast();
    void RunCountdown(bool running, float fill);
    void ShowTip() const;
    void ShowRating(int index) const;
    bool IsNewest(int value) const { return showItems_.empty() || showItems_.back()->GetValue() == value; }
    engine::Vec2 Slot(int index) const { return panel_.Require("Pos").Child(index).Position(); }

    engine::Node panel_;
    engine::Node topBar_;
    engine::Ref<engine::Image> progressImg_;
    RowPool<GameContrastItem> balls_;
    std::deque<GameContrastItem*> showItems_; // those that may be daubed, oldest first

    std::vector<int> contrastValues_;
    std::size_t contrastIdx_ = 0;
    bool isDowning_ = false;
    bool showGuideTip_ = false;
    float contrastTimeLeft_ = 0;
    float usingContrastTime_ = 0;
    float usingContrastTimeMultiple_ = 0;
    engine::Lifetime round_;
};

} // namespace game
