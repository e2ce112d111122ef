#pragma once

#include "app/LocalTimeManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"
#include "lobby/games/OfferTerms.h"

namespace game {

/// One row of the game list: it shows an offer, lets the player enter it, and after an entry by video counts down to
/// the next. `HallGameUICtrl` keeps the rows in a pool.
class HallGameViewItem {
public:
    explicit HallGameViewItem(const engine::Node& row);

    /// Also ends a cooldown.
    void SetData(const MSGGameData& data);
    int GetGameId() const { return gameData_.id; }
    void SetGameContentBg(const engine::Sprite& sprite) const;
    void SetGameIcon(const engine::Sprite& sprite) const;
    void SecondUpdate();

private:
    void ShowPrize() const;
    void ShowFee() const;
    void SetCooldown(std::optional<UtcTime> endTime);

    void ClickDetail();
    void ClickPlay();
    void Play();
    bool CheckEnough() const;
    void AssetsPlay() const;
    void AdPlay();
    void FeeAdIntervale();

    engine::Node content_;
    MSGGameData gameData_;
    EntryFee fee_;
    std::optional<UtcTime> endTime_; // while the cooldown runs
    engine::Lifetime offer_;         // ends when the row is given another
};

} // namespace game
