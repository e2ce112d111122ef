#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "engine/ui/Text.h"
#include "round/card/FourSelectOneValuesRule.h"
#include "round/tools/GoldenBallUIItem.h"

namespace game {

/// The golden ball's offer: up to four numbers, and ten seconds to pick one.
class GoldenBallUICtrl : public engine::Singleton<GoldenBallUICtrl> {
public:
    void Init(const engine::Node& panel);
    void UpdateSkin();
    void Show(const FourValues& values);
    void Update(float deltaTime);
    void Close();
    void SetVisible(bool visible) const { thisGo_.SetActive(visible); }

    /// For the tutorial: stops the timer, and lifts the only ball that may be picked into `showParent`.
    void GuideStart(const engine::Node& showParent, engine::Delegate<> call);
    void GuideEnd(const engine::Delegate<>& call);

    std::function<void(int)> ClickValueCall;
    engine::Action TimeOutCall;

private:
    void ShowTime() const;

    engine::Node thisGo_;
    engine::Node skinGo_;
    engine::Ref<engine::Text> timeShow_;
    std::array<GoldenBallUIItem, 4> ballItem_;
    float nowTimeLeft_ = 0;
    bool timeUpdate_ = false;
};

} // namespace game
