#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// The entry of the scene "Homeland". It binds the homeland's managers and screens, which outlive the scene, to the
/// new nodes, and when the scene ends it settles whatever the player is still owed.
class HomelandInit : public engine::Component {
public:
    void Configure(engine::Attributes& attributes) override;

private:
    void Start() override;
    void OnDestroy() override;

    std::string mapCanvasPath_;
    std::string uiCanvasPath_;
};

} // namespace game
