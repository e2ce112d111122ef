#pragma once

#include "engine/scene/Node.h"

/// Small services on nodes. Showing, hiding and destroying are `Node`'s own, which already do nothing for a node that
/// is gone or as wanted.
namespace game::ObjectUtils {

/// Under `parent`, or at the root of the scene when there is none.
inline engine::Node Create(std::string name, const engine::Node& parent = {}) {
    return parent ? engine::Node::Create(std::move(name), parent) : engine::Node::Create(std::move(name));
}

template<class T>
void DestoryT(const engine::Node& node) {
    node.Get<T>()->Destroy();
}

/// The `index`th `T` below `node`, depth first, whose own node is called `name`.
template<class T>
engine::Ref<T> GetChild(std::string_view name, const engine::Node& node, int index = 0) {
    std::vector<engine::Node> pending{node};
    while (!pending.empty()) {
        const engine::Node next = pending.back();
        pending.pop_back();
        if (const auto found = next.Get<T>(); found && next.Name() == name && index-- == 0) return found;
        for (int i = next.ChildCount() - 1; i >= 0; --i) pending.push_back(next.Child(i));
    }
    return {};
}

} // namespace game::ObjectUtils
