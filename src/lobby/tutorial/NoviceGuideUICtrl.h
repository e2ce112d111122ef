#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Process.h"
#include "engine/scene/Node.h"

#include <array>

namespace game {

class GameProgressBtn;

/// The tutorial's steps, in order. Each has a page of its name.
enum class NoviceGuideType {
    None,
    MatchGuide,
    FirstContrast,
    SecondContrast,
    GoldenBallBtn,
    GoldenBall,
    GoldenBallContrast,
    WildBallBtn,
    WildBallContrast,
    Completed,
    Max
};

/// The tutorial: an ordinary round on fixed data, held at nine points by a page that shows the one thing to tap. The
/// round calls `Show` as it reaches them. It ends by asking for the player's first real match.
class NoviceGuideUICtrl : public engine::Singleton<NoviceGuideUICtrl> {
public:
    static constexpr std::array<int, 4> GuideFourSelectOneValues{14, 36, 48, 71};

    /// From the main scene's start, for a player who hasn't finished it, until its last button.
    static bool InGuide() { return Instance().inGuide_; }
    static void SetInGuide(bool inGuide) { Instance().inGuide_ = inGuide; }

    void Init(const engine::Node& panel);
    void Show(NoviceGuideType type);
    void Close() const { thisUI_.Hide(); }
    NoviceGuideType GuidingType() const { return guidingType_; }

private:
    void StartGuide(const engine::Node& page);
    void DoMatchGuide(const engine::Node& page);
    void DoToolBtn(const engine::Node& page, GameProgressBtn& button);
    void DoCompleted(const engine::Node& page);
    void UpdateBlock(const engine::Node& target, int value);

    void GoInGame();
    void ClickBlock();
    void StartGoldenBallUIGuide();
    void GoldenBallUIClickCall();
    void StartSelfSelectUIGuide();
    void GoRealGame();
    static void BackHall();

    engine::Node thisUI_;
    NoviceGuideType guidingType_ = NoviceGuideType::None;
    bool inGuide_ = false;
    bool isInGuideGame_ = false;
    int blockValue_ = 0;
    engine::Lifetime scene_;
};

} // namespace game
