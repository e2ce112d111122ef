#pragma once

#include "engine/core/Lifetime.h"

#include <optional>

namespace game {

struct RoundParts;

/// How the next tap on the card is judged.
enum class GameModel {
    Common,     ///< it must be a number that the caller still shows
    FourSelect, ///< it must be the golden ball's chosen number
    SelfSelect  ///< the wild ball: any cell will do
};

/// Decides whether a tap is a daub and what it scores, and runs the two tools that change the rule for one daub. A
/// tool holds the round while it waits, and its five seconds set the score. `GameManager` owns it.
class DaubJudge : public engine::Tracked {
public:
    explicit DaubJudge(RoundParts& parts) : parts_(parts) {}

    /// Back to the common rule, with no tool waiting.
    void Reset();
    void ClickBlock(int blockValue);
    /// Counts a waiting tool's time down.
    void ToolTimeDown(float deltaTime);
    void StopToolTime() { toolTimeLeft_.reset(); }
    /// The clock, the caller and the multiplier stand still.
    bool IsToolPause() const { return isToolPause_; }
    void ToolPauseState(bool pause) { isToolPause_ = pause; }

    // Each model's test of a tap. A tool that accepts one closes.
    bool ModelCommon(int blockValue);
    bool ModelFourSelect(int blockValue);
    bool ModelSelfSelect();

    void ClickFourSelectBlock();
    void FourSelectValueCall(int value);
    void FourSelectValueTimeOutCall();
    void ClickSelfSelectBlock();

private:
    bool Accepts(int blockValue);
    void StartTool(GameModel model);
    void CloseTool();
    void ToolScore(float share);

    RoundParts& parts_;
    GameModel gameModel_ = GameModel::Common;
    int modelFourSelectValue_ = 0;
    bool isToolPause_ = false;
    std::optional<float> toolTimeLeft_; // while the window counts down
};

} // namespace game
