/*
 * Fills the garden's table, in which the order lists decide what is offered and Config decides
 * when the room is complete, so a key in Config needs a place in one of the orders to get a
 * marker.
 */
#include "homeland/rooms/CfgHuanYuan.h"

namespace game {

CfgHuanYuan::CfgHuanYuan() {
    CompletedReward = 3000;
    CameraPos = {60, -1800};
    CameraOrthographicSize = 1300;
    TabletCameraOrthographicSize = 860;
    QuickBuildCount = 5;
    Config = {
        {"zhumenhua", 20, "Door Vase"},
        {"changyi", 30, "Bench Garden"},
        {"hehuachi", 40, "Lotus Pond"},
        {"qiuqian", 50, "Swing Garden"},
        {"ludeng", 60, "Street Lights"},
        {"ziseshu1", 70, "Purple Flower1"},
        {"ziseshu2", 80, "Purple Flower2"},
        {"qiangbihua", 10, "Fence Flower"},
        {"shu1", 20, "Tree1"},
        {"shu2", 30, "Tree2"},
        {"canzhuo", 40, "Picnic Table"},
    };
    // At first only "qiangbihua" is open in this group; once it is done, the other three open
    // together and are drawn by chance along with the free pieces.
    RegionalOrders = {
        {"qiangbihua", RegionalOrderEnd, "shu1", "shu2", "canzhuo"},
    };
    FreeOrders = {"zhumenhua", "changyi", "hehuachi", "qiuqian", "ludeng", "ziseshu1", "ziseshu2"};
}

} // namespace game
