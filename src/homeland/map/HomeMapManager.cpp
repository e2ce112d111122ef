/*
 * Puts the progress held by UserHomeland onto the nodes of the map. The Init that takes the map
 * root binds it and prepares the rooms before and after the current one; the other Init fills in
 * the current room and needs that root. From then on a finished build arrives through
 * UpdateQuickBuild and a completed room through NowRoomCompleted, and both end by placing markers
 * for the new offers.
 */
#include "homeland/map/HomeMapManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "homeland/UserHomeland.h"
#include "homeland/map/BuildingOrderUtils.h"
#include "homeland/map/CameraEageScroll.h"
#include "homeland/map/QuickBuildingManager.h"
#include "homeland/rooms/HomelandConfig.h"

namespace game {

using namespace engine;

namespace {
constexpr Vec2 kOverviewPosition{840, -1400};
constexpr float kOverviewSize = 2048;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.1f;

void Tint(const Node& node, Color color) {
    node.Get<Image>()->SetColor(color);
    for (const Node& child : node.Children()) Tint(child, color);
}

void TintBases(const Node& room, Color color) {
    // The first missing number ends the walk, so a gap in the numbering would leave the later
    // bases as they are.
    for (int n = 0; const Node base = room.Find("_base" + std::to_string(n)); ++n) Tint(base, color);
}

void PopIn(const Node& picture) {
    picture.SetScale(0);
    // The picture grows past its full size and settles back, 0.2 seconds in all. The second step
    // runs after this function has returned, so the lambda holds its own copy of the node.
    Tween::Scale(picture, kPopScale, kPopSeconds).With(Ease::Linear).Then([picture] {
        Tween::Scale(picture, 1, kPopSeconds).With(Ease::Linear);
    });
}
} // namespace

void HomeMapManager::Init(const Node& mapRoot) {
    mapRoot_ = mapRoot;
    UserHomeland::Instance().NowRoomCompletedCall.Add(this, &HomeMapManager::NowRoomCompleted);
    for (int type = 0; type < kRoomCount; ++type) InitRoom(type);
}

void HomeMapManager::InitRoom(int type) {
    const int current = UserHomeland::Instance().NowBuildingRoomType();
    const Node room = mapRoot_.Require(kRoomNames[type]);
    if (type > current) TintBases(room, MaskColor);

    for (const RoomConfig::Piece& piece : HomelandConfig::Instance().GetRoom(type)->Config) {
        const Node node = room.Find(piece.key);
        // A piece that the map lacks is logged by its key, and the rest of the room is still set
        // up.
        if (!node)
            Log::Error(piece.key);
        else if (type < current)
            node.Require(Key_Renderer).Show();
    }
}

void HomeMapManager::Init(bool isInit, bool checkCompleted) {
    const UserHomeland& user = UserHomeland::Instance();
    // A room that was reached during this visit still has the grey that InitRoom gave it.
    if (isInit) TintBases(NowRoomNode(), NormalColor);
    for (const std::string& key : user.RoomDetail()) Picture(key).Show();
    if (checkCompleted && user.InLastRoom() && user.IsNowRoomCompleted()) {
        user.AllRoomsCompleted();
        CameraEageScroll::LookAt(kOverviewPosition, kOverviewSize);
        return;
    }
    BuildingOrderUtils::Instance().GetCanBuilds(isInit);
    PlaceMarkers();
}

void HomeMapManager::UpdateQuickBuild(const std::string& key) {
    const Node picture = Picture(key);
    picture.Show();
    if (HomelandConfig::Instance().PopShow(UserHomeland::Instance().NowBuildingRoomType(), key)) PopIn(picture);
    PlaceMarkers();
}

void HomeMapManager::StartQuickBuild(const std::string& key) {
    // Without an anchor the request ends here, before any coins are spent.
    if (const Node anchor = QuickPos(key)) QuickBuildingManager::Instance().StartQuickBuild(key, anchor);
}

Node HomeMapManager::NowRoomNode() const {
    return mapRoot_.Find(UserHomeland::Instance().NowBuildingRoomName());
}

Node HomeMapManager::Picture(const std::string& key) const {
    // A key is unique only within its room, so the search starts at the current room's node.
    return NowRoomNode().Find(key).Find(Key_Renderer);
}

Node HomeMapManager::QuickPos(const std::string& key) const {
    return NowRoomNode().Find(key).Find(Key_QuickPos);
}

void HomeMapManager::PlaceMarkers() {
    // An offer that already has a marker keeps it, so this can run again after each build.
    for (const std::string& key : BuildingOrderUtils::Instance().CanBuilds())
        if (const Node anchor = QuickPos(key))
            QuickBuildingManager::Instance().SetQucikBuild(key, UserHomeland::Instance().CostOf(key), anchor);
}

} // namespace game
