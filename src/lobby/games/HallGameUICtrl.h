#pragma once

#include "app/widgets/RowPool.h"
#include "engine/ui/Text.h"
#include "lobby/games/HallGameViewItem.h"

#include <array>

namespace game {

/// The lobby's middle page: the skin's emblem between the quick offers, the daily challenges' progress, the way to the
/// homeland, and a row for each match on offer. `HallUICtrl` owns it.
class HallGameUICtrl : public engine::Tracked {
public:
    void Init(const engine::Node& page);
    /// Builds the list anew.
    void Start();

    void UpdateSkin() const;
    void UpdateChallenge() const;
    /// `key` is a `HallPopStoreType`; an offer that has no button here is passed over.
    void UpdateQuickStore(int key) const;
    void UpdateDayTime(const std::string& timeString) const;

private:
    void SetData();
    void UpdateGameIcon() const;
    void UpdateGamesListIcon() const;
    void SecondUpdate();

    engine::Node page_;
    engine::Node top_;
    std::array<engine::Ref<engine::Text>, 4> offerTimes_;
    RowPool<HallGameViewItem> items_;
};

} // namespace game
