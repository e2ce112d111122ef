#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Process.h"
#include "lobby/store/GameAutoPopItem.h"

namespace game {

/// The pop-ups that come by themselves, one after another: offers, the VIP pass, the daily reward and the gift for
/// coming back. One with nothing to show passes at once.
class GameAutoPopModule : public engine::Singleton<GameAutoPopModule> {
public:
    static constexpr int Type_Login = 0;
    static constexpr int Type_OutOfAssets = 10;

    /// Chooses the sequences; only the first call counts.
    void Init();
    void LoginPopLauncher(engine::Action completedCall) { loginItem.StartLauncher(std::move(completedCall)); }
    void OutOfAssetsPopLauncher(engine::Action completedCall) {
        outOfAssetsItem.StartLauncher(std::move(completedCall));
    }
    /// For a new scene: the pop-up that a run was waiting for has gone with the old one.
    void Abandon();

    /// Opens nothing while a reward is still flying, or on its way from the server, so that no fly lies across the
    /// next pop-up.
    void Launcher(int itemType, AutoPopType popType, bool isFirst);
    void LauncherEnd(int itemType, AutoPopResultType endType);
    void BuyCloseCall(int itemType, bool userBuy);

    GameAutoPopItem loginItem;
    GameAutoPopItem outOfAssetsItem;

private:
    void Dispatch(int itemType, AutoPopType popType, bool isFirst);

    bool isLogin_ = true;
    engine::Lifetime run_; // renewed by Abandon, so that a step waiting for a reward is dropped with its scene
};

} // namespace game
