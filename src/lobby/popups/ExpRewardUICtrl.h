#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// Shows the experience just gained. Once it is closed the lobby's bar catches up, and then `CloseCall` runs.
class ExpRewardUICtrl : public engine::Singleton<ExpRewardUICtrl> {
public:
    void Init(const engine::Node& panel);
    /// `isGame`: a round gave it.
    void Show(bool isGame, int getValue) const;

    /// Set by others, a level-up above all; it waits for the next close, however long that takes.
    engine::OneShot<> CloseCall;

private:
    void ClickClose();
    void Close();

    engine::Node panel_;
    engine::Node title_;
    engine::Node okBtn_;
};

} // namespace game
