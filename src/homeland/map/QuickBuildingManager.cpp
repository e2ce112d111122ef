/*
 * Takes a piece from the request to the finished build. A tap on a marker and a request from the
 * list both end in Buy, which charges through UserHomeland and starts the animation only once that
 * has succeeded. The end of the animation is reported to UserHomeland, whose event leads to new
 * offers and markers. Each build takes its own animation from a pool, so several can run at once.
 */
#include "homeland/map/QuickBuildingManager.h"

#include "app/widgets/AnimationCountCall.h"
#include "homeland/UserHomeland.h"
#include "homeland/map/BuildingOrderUtils.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/rooms/HomelandKeys.h"
#include "homeland/screens/HomeUIPopAdCoin.h"

namespace game {

using namespace engine;

void QuickBuildingManager::Init(const Node& quickTemplate, const Node& quickShowParent, const Node& poolRoot,
                                const Node& buildingAnimation, const Node& buildingAniShowParent) {
    markers_.Bind(quickTemplate, Node::Create("QuickItem", poolRoot));
    quickItemShowParent_ = quickShowParent;
    animations_.Bind(buildingAnimation, Node::Create("BuildingAnimation", poolRoot));
    buildingAnimationShowParent_ = buildingAniShowParent;
}

void QuickBuildingManager::SetQucikBuild(const std::string& key, float cost, const Node& posParent) {
    if (!MarkerOf(key)) markers_.Take(quickItemShowParent_).SetData(key, cost, posParent);
}

void QuickBuildingManager::StartQuickBuild(const std::string& key, const Node& posParent) {
    // Going through the marker charges the cost that it shows and plays its click sound.
    if (QuickBuildingItem* marker = MarkerOf(key))
        marker->Click();
    else
        Buy(key, UserHomeland::Instance().CostOf(key), posParent);
}

bool QuickBuildingManager::Buy(const std::string& key, float cost, const Node& posParent) {
    const bool paid = UserHomeland::Instance().PayForPiece(key, cost);
    if (paid)
        StartBuild(key, posParent);
    else
        HomeUIPopAdCoin::Instance().Show(cost);
    return paid;
}

QuickBuildingItem* QuickBuildingManager::MarkerOf(const std::string& key) const {
    // Only markers in use are searched, since an idle one may still hold the key of its last
    // piece.
    const auto found = std::ranges::find(markers_.Used(), key, &QuickBuildingItem::Key);
    return found == markers_.Used().end() ? nullptr : *found;
}

void QuickBuildingManager::StartBuild(const std::string& key, const Node& posParent) {
    HomelandConfig::LogEvent(HomelandKeys::Event_Build, key);
    // The offer has to go as well as the marker. If it stayed, the next PlaceMarkers would put a
    // marker back over a piece that is being built.
    BuildingOrderUtils::Instance().OnRoomBuilding(key);
    if (QuickBuildingItem* marker = MarkerOf(key)) markers_.Return(*marker);

    BuildingAnimation& animation = animations_.Take(buildingAnimationShowParent_);
    animation.node.SetWorldPosition(posParent.WorldPosition());
    // The key is copied because it may refer to the marker's own field, and that marker can serve
    // another piece before the animation ends. The animation is held by reference, so it must keep
    // its address in the pool until then.
    animation.node.Require<AnimationCountCall>()->InitConfig(1, [this, &animation, key] {
        animations_.Return(animation);
        UserHomeland::Instance().RoomBuilded(key);
    });
}

} // namespace game
