#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Component.h"

namespace game {

/// A component of which a scene has one, reached through `Instance()`.
template<class T>
class SceneSingleton : public engine::Component {
public:
    /// The one that woke last. While no scene has one it is an idle stand-in, whose handles are all dead.
    static T& Instance() {
        T* live = engine::Process::State<engine::Ref<T>>().Get();
        return live ? *live : engine::Process::State<T>();
    }

protected:
    void Awake() override { engine::Process::State<engine::Ref<T>>() = engine::Ref<T>(static_cast<T&>(*this)); }
};

} // namespace game
