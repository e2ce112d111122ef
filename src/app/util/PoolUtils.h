#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// A hidden root under which pooled nodes can wait.
class PoolUtils : public engine::Singleton<PoolUtils> {
public:
    void Init(const engine::Node& poolObj) {
        poolsRootParent = poolObj;
        poolObj.Hide();
    }

    engine::Node poolsRootParent;
};

} // namespace game
