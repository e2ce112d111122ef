#pragma once

#include "round/caller/GameContrastCtrl.h"
#include "round/card/MapCtrls.h"
#include "round/clock/GameReadyUICtrl.h"
#include "round/clock/GameTimeCtrl.h"
#include "round/score/GameScoreCtrl.h"
#include "round/tools/GameProgressBtn.h"
#include "round/tools/GameToolMaskCtrl.h"

namespace game {

/// The controllers of the round screen, made once for each main scene and reused for every round.
struct RoundParts {
    /// Binds them to the children of the UI root.
    void Init(const engine::Node& uiRoot);
    /// Dresses the screen in the current skin.
    void UpdateSkin();

    engine::Node gameRootGo;
    engine::Node gameBgGo;
    engine::Node uiBottomRoot;
    MapCtrls mapCtrl;
    GameTimeCtrl timeCtrl;
    GameContrastCtrl contrastCtr;
    GameScoreCtrl scoreCtrl;
    GameToolMaskCtrl toolMaskCtrl;
    GameReadyUICtrl readyUICtrl;
    GameProgressBtn fourSelectBlockCtrl;
    GameProgressBtn selfSelectBlockCtrl;
};

} // namespace game
