#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"

namespace game {

/// The count before a round: 3, 2, 1 and go, a second each. `GameManager` owns it.
class GameReadyUICtrl {
public:
    /// Binds the panel and hides it with its four steps.
    void Init(const engine::Node& panel);
    /// Arms the count; `call` runs when it is over.
    void Ready(engine::Action call);
    void StartGame() const { readyUIGo_.Show(); }
    void Update(float deltaTime);

private:
    void UIUpdate();

    engine::Node readyUIGo_;
    float timeNow_ = 0;
    int timeNowInt_ = 0;
    engine::OneShot<> startCall_;
};

} // namespace game
