#pragma once

#include "app/TabType.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Text.h"
#include "lobby/frame/HallUITabItem.h"

#include <array>

namespace game {

class PointTipItem;

/// The frame over the lobby's pages: the top bar with level, diamonds and cash, and the tabs. It knows which page is
/// current. `HallUICtrl` owns it.
class HallCmnUICtrl : public engine::Tracked {
public:
    void Init(const engine::Node& common, PointTipItem& resultTip, PointTipItem& storeTip);
    void Start();

    void UpdateSkin() const;
    void UpdateAssets();
    void UpdateCash() const;
    void UpdateExperience();
    /// These two count up to the wallet's figure.
    void UpdateDiamondLerp();
    void UpdateExperience(engine::Action completedCall);

    bool CanLeft() const { return nowType_ > TabType::Skin; }
    bool CanRight() const { return nowType_ < TabType::Account; }
    void SwitchLeftByScroll() { SwitchView(Neighbour(-1)); }
    void SwitchRightByScroll() { SwitchView(Neighbour(1)); }
    void ToStoreView() { TabClick(TabType::Store); }
    void ToGameView() { TabClick(TabType::Game); }
    /// Also when that page is current already.
    void ForceToGameView() { SwitchView(TabType::Game); }

    /// Hears the `TabType` of each page that becomes current.
    std::function<void(int)> SwitchViewCall;

private:
    TabType Neighbour(int step) const { return static_cast<TabType>(static_cast<int>(nowType_) + step); }
    void ExperienceUpdate(int total) const;
    void TabClick(TabType clickType);
    void SwitchView(TabType type);
    static void PopTimeSpecialOffer();
    static void ClickCashAdd();
    static void ClickMenu();

    engine::Node top_;
    engine::Node experience_;
    engine::Ref<engine::Text> diamondShow_;
    engine::Ref<engine::Text> cashShow_;
    int experienceValueNow_ = 0;
    int diamondValueNow_ = 0;
    engine::Lifetime diamondCount_;
    TabType nowType_ = TabType::Game;
    std::array<HallUITabItem, 5> tabItems_; // from the left
};

} // namespace game
