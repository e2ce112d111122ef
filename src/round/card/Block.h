#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"

#include <functional>

namespace game {

enum class BlockType {
    Normal,
    Special ///< carries a board mechanic's item this round
};

/// One of the card's 25 cells: its number, its tap and its looks. The card makes them once and owns them.
class Block : public engine::Tracked {
public:
    /// The value of a free cell.
    static constexpr int DefultValue = -1;

    /// `target` is the cell's copy of the template.
    void Init(const engine::Node& target, int x, int y);
    /// Takes the current skin's sprites and places.
    void SkinSelect() const;
    /// A free cell keeps its look; the card marks it daubed next.
    void Ready(int value, BlockType type);
    /// From now until the next `Ready` it takes taps.
    void Start() { canClick_ = true; }

    int GetValue() const { return value_; }
    engine::Vec2 GetMapPos() const { return {x_, y_}; }
    int GetMapPosX() const { return x_; }
    int GetMapPosY() const { return y_; }
    BlockType GetType() const { return type_; }
    void SetType(BlockType target) { type_ = target; }

    void SetParent(const engine::Node& parent) const { thisGo_.Attach(parent); }
    engine::Vec2 GetLocalPos() const { return thisGo_.Position(); }
    /// Ends a move that is under way.
    void SetLocalPos(engine::Vec2 localPos);
    void DoLocalMove(engine::Vec2 target, float time) const;
    /// Puts another node where the cell is on the screen.
    void SetSameLocalPos(const engine::Node& target) const { target.SetWorldPosition(thisGo_.WorldPosition()); }

    void Visible(bool visible) const { thisGo_.SetActive(visible); }
    void CommonUIState(bool show) const;
    void IconUIState(bool show) const { icon_.SetActive(show); }
    void SetAdditional() const { Visible(false); }
    /// The daubed look; it bounces in unless the time is 0.
    void SetSelected(float animationTime);
    void SetBingo(float animationTime);

    /// These answer whether the cell holds the value, and act only if so.
    bool PlayTip(int tipValue) const;
    bool OutClickBlock(int blockValue);
    void PlayError() const;
    void Click();

    std::function<void(Block&)> ClickCall;

private:
    void DoSelectedAnimation(float animationTime);
    void DoBingoAnimation(float animationTime);
    void ResetAnimationScaling() { animationScaling_ = false; }

    engine::Node thisGo_, valueShow_, icon_, error_;
    int x_ = 0;
    int y_ = 0;
    int value_ = DefultValue;
    BlockType type_ = BlockType::Normal;
    int bingoTimes_ = 0;
    bool canClick_ = false;
    bool animationScaling_ = false;
};

} // namespace game
