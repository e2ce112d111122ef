#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"
#include "server/records/MSGUnit.h"

namespace game {

/// One day's cell in the sign-in dialog, which owns seven.
class DailySignItem {
public:
    void Init(const engine::Node& cell) { cell_ = cell; }
    void SetData(bool isCurDay, bool isSigned, bool isPassed, const MSGUnit& rewardData) const;
    /// Makes it vanish at once, ready to pop in.
    void Collapse() const;
    void ShowAnimation() const;
    void HideAnimation() const;

    /// The next links of the two chains; they run when this cell's bounce has turned.
    engine::Action ShowAnimationCall;
    engine::Action HideAnimationCall;

private:
    void SetShining(bool shining) const;

    engine::Node cell_;
};

} // namespace game
