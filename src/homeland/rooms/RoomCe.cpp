/*
 * Fills the bedroom's table: three forced pieces, offered one at a time, and then eleven free
 * ones, of which up to four are on offer at once.
 */
#include "homeland/rooms/RoomCe.h"

namespace game {

RoomCe::RoomCe() {
    CompletedReward = 1000;
    CameraPos = {2250, -930};
    CameraOrthographicSize = 1300;
    TabletCameraOrthographicSize = 720;
    QuickBuildCount = 4;
    Config = {
        {"bizhi", 10, "Wallpaper"},
        {"diban", 20, "Wooden Floor"},
        {"ditan", 30, "Purple Carpet"},
        {"zhanshigui", 40, "Trophy Display Case"},
        {"zhaopianqiang", 50, "Photo Wall"},
        {"diannaozhuo", 60, "Computer"},
        {"luodideng", 70, "Floor Lamp"},
        {"tangyi", 80, "Sofa Chair"},
        {"xiaozhuozi", 90, "Small Table"},
        {"jianshen", 100, "Fitness Equipment"},
        {"ce_lvzhi", 110, "Green Plants"},
        {"yigui", 120, "Wardrobe"},
        {"chuang", 130, "Bed"},
        {"shuajia", 140, "Bookshelf"},
    };
    ForceOrders = {"bizhi", "diban", "ditan"};
    // Has to come after ForceOrders is filled, because it copies the list as it stands. These
    // three pieces appear without the pop.
    NotPopShows = ForceOrders;
    // Once eight of these are built, the last three fill only three of the four places.
    FreeOrders = {"zhanshigui", "zhaopianqiang", "diannaozhuo", "luodideng", "tangyi", "xiaozhuozi",
                  "jianshen",   "ce_lvzhi",      "yigui",       "chuang",    "shuajia"};
}

} // namespace game
