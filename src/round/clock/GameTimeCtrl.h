#pragma once

#include "engine/core/OneShot.h"
#include "engine/ui/Text.h"

namespace game {

/// The round's two minutes and its pause button. `GameManager` owns it, and ticks it only while play goes on.
class GameTimeCtrl : public engine::Tracked {
public:
    void Init(const engine::Node& topBar);
    /// `call` runs when the time is up.
    void Ready(engine::Action call);
    void Start();
    void End() { pasueOrContinueEnable_ = false; }
    void Update(float deltaTime);
    float GetLeftTime() const { return gameTimeLeft_; }

    engine::Action PauseCall;

private:
    void ShowWholeSeconds(int seconds);
    void ClickPause();

    engine::Node pauseBtnGo_;
    engine::Node gameTimeSmallTextGo_;
    engine::Ref<engine::Text> gameTimeShow_;
    engine::Ref<engine::Text> gameTimeSmallShow_;
    float gameTimeLeft_ = 0;
    int gameTimeInt_ = 0;
    bool pasueOrContinueEnable_ = false;
    engine::OneShot<> timeEndCall_;
};

} // namespace game
