/*
 * Connects the homeland's shared managers and screens to the nodes of a newly started scene, and
 * closes their work when it ends. Configure supplies the paths of two canvases, which Start looks
 * up. Start first hands out the nodes, then runs a second round of Init calls, and last resumes an
 * unpaid reward.
 */
#include "homeland/HomelandInit.h"

#include "app/GameZone.h"
#include "app/boot/MobileAdaptation.h"
#include "app/dialogs/TipPanels.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/Scenes.h"
#include "homeland/UserHomeland.h"
#include "homeland/map/BuildingOrderUtils.h"
#include "homeland/map/HomeMapManager.h"
#include "homeland/map/QuickBuildingManager.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/screens/HomeUIMain.h"
#include "homeland/screens/HomeUIPopAdCoin.h"
#include "homeland/screens/HomeUIPopCreateList.h"
#include "homeland/screens/HoomUIPopRoomReward.h"

namespace game {

using namespace engine;

namespace {
// The nodes under "ReferenceObject" belong to the map, while the pool and the building animation
// hang directly on the canvas.
void InitMap(const Node& canvas) {
    const Node map = canvas.Require("ReferenceObject");
    QuickBuildingManager::Instance().Init(canvas.Require("quickbuilding"), map.Require("QuickBuildParent"),
                                          canvas.Require("Pool"), canvas.Require("ani_building"),
                                          map.Require("BuildingAnimationParent"));
    HomeMapManager::Instance().Init(map);
    BuildingOrderUtils::Instance().Init();
}

void InitScreens(const Node& canvas) {
    MobileAdaptation::Instance().Adaptation(canvas.Require<Canvas>());
    BindTipPanels(canvas.Require("Tip"));
    HomeUIMain::Instance().Init(canvas.Require("Main"));
    HomeUIPopCreateList::Instance().Init(canvas, canvas.Require("Pop/CreateList"));
    HoomUIPopRoomReward::Instance().Init(canvas.Require("Pop/RoomReward"));
    HomeUIPopAdCoin::Instance().Init(canvas.Require("Pop/AdCoin"));
}
} // namespace

void HomelandInit::Configure(Attributes& attributes) {
    attributes.Read("map-canvas", mapCanvasPath_);
    attributes.Read("ui-canvas", uiCanvasPath_);
}

void HomelandInit::Start() {
    GameZone::Instance().SetHomelandScene();
    HomelandConfig::Instance().SetCameraScrollEnable();
    InitMap(Scenes::Get().Require(mapCanvasPath_));
    InitScreens(Scenes::Get().Require(uiCanvasPath_));
    // These overloads take no nodes, so they come after InitMap and InitScreens have supplied
    // them.
    HomeMapManager::Instance().Init(true, true);
    HomeUIMain::Instance().Init();
    // Comes last, as it can open the room reward's pop-up, which InitScreens has to bind first.
    UserHomeland::Instance().ResumeRoomReward();
}

void HomelandInit::OnDestroy() {
    HoomUIPopRoomReward::Instance().OnDestory();
    // Pieces whose building was under way count as built from here on, and a room they complete is
    // paid without a pop-up.
    UserHomeland::Instance().SettleRoomBuilding();
}

} // namespace game
