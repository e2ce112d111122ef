#pragma once

#include "engine/scene/Node.h"
#include "lobby/daily/ChallengeManager.h"

namespace game {

/// One task's row in the challenge pop-up, which owns three: a bar while the task is open, a tick once it is done.
class HallChallengeTaskItem {
public:
    void Init(const engine::Node& row) { row_ = row; }
    void SetConfig(const ChallengeManager::ChallengeConfig& config);
    void SetData(int count) const;

private:
    engine::Node row_;
    ChallengeManager::ChallengeConfig config_{};
};

} // namespace game
