#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A bench for trying the outside services by hand, in a scene of its own. Its node has the buttons "VideoBtn",
/// "InterstitialBtn" and "EventBtn".
class SDKTest : public engine::Component {
private:
    void Start() override;
    void OnApplicationPause(bool paused);

    int eventCount_ = 0;
};

} // namespace game
