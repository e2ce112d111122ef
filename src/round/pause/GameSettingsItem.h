#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A switch that shows its child "On" or its child "Off".
class GameSettingsItem {
public:
    GameSettingsItem() = default;
    explicit GameSettingsItem(engine::Node node) : node_(std::move(node)) {}

    void State(bool isOn) const {
        node_.Require("On").SetActive(isOn);
        node_.Require("Off").SetActive(!isOn);
    }

private:
    engine::Node node_;
};

} // namespace game
