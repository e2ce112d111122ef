#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// Receives the host application's messages, and hands picked pictures to the profile editor. It sits on the
/// launcher's node, which survives scene changes.
class NativeMessage : public engine::Component {
private:
    void Awake() override;
    bool Ticks() const override { return false; }
    void Receive(const std::string& name, const std::string& argument);
};

} // namespace game
