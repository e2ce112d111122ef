#pragma once

#include "engine/Application.h"
#include "engine/scene/Component.h"

namespace game {

/// Keeps its root node across scene changes.
class DontDestroyMe : public engine::Component {
public:
    void CloseGame(bool exit) const {
        if (exit) engine::Application::Get().Quit();
    }

private:
    void Awake() override { GetNode().KeepAcrossScenes(); }
};

} // namespace game
