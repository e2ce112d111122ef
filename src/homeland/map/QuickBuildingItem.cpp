/*
 * Ties a reusable marker node to the piece it offers at the moment: SetData refills it for each
 * use, and a tap hands the stored key, cost and anchor to QuickBuildingManager.
 */
#include "homeland/map/QuickBuildingItem.h"

#include "engine/ui/Button.h"
#include "homeland/map/QuickBuildingManager.h"
#include "homeland/rooms/HomelandConfig.h"

namespace game {

using namespace engine;

QuickBuildingItem::QuickBuildingItem(const Node& itemNode)
    : selfItem_(itemNode), costShow_(itemNode.Require<Text>("costvalue")) {
    // Bound once for the marker's whole life; Click reads the fields at the time of the tap, so
    // SetData need not bind again.
    OnClick(itemNode, "enable", this, &QuickBuildingItem::Click);
}

void QuickBuildingItem::SetData(const std::string& key, float cost, const Node& posParent) {
    configKey_ = key;
    configCost_ = cost;
    posParent_ = posParent;
    selfItem_.SetName(key);
    selfItem_.SetWorldPosition(posParent.WorldPosition());
    costShow_->SetText(HomelandConfig::CoinText(cost));
}

void QuickBuildingItem::Click() {
    if (QuickBuildingManager::Instance().Buy(configKey_, configCost_, posParent_)) HomelandConfig::ClickAudion();
}

} // namespace game
