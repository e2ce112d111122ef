#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The topmost visible node at a point of the screen that is marked as taking taps.
Node NodeTakingTapAt(Vec2 point);

/// The first enabled `T` on `node` or above it.
template<class T>
Ref<T> NearestAbove(Node node) {
    for (; node; node = node.Parent())
        if (auto found = node.Get<T>(); found && found->Enabled()) return found;
    return {};
}

} // namespace engine
