#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The process's one component `T`, made on first use on a root node of its own that survives scene changes.
template<class T>
T& PersistentObject(const char* name) {
    auto& component = engine::Process::State<engine::Ref<T>>();
    if (!component) {
        const engine::Node node = engine::Node::Create(name);
        node.KeepAcrossScenes();
        component = node.Add<T>();
    }
    return *component.Get();
}

} // namespace game
