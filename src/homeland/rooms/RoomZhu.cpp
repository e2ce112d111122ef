/*
 * Fills in the data of one room as it is constructed: reward, camera framing, pieces, and the
 * order in which the pieces may be built. The keys tie these parts together: each piece in Config
 * stands exactly once in ForceOrders, RegionalOrders or FreeOrders, so a piece that is added,
 * renamed or removed has to change in both places.
 */
#include "homeland/rooms/RoomZhu.h"

namespace game {

RoomZhu::RoomZhu() {
    CompletedReward = 2000;
    CameraPos = {1050, -570};
    CameraOrthographicSize = 1300;
    TabletCameraOrthographicSize = 820;
    QuickBuildCount = 6;
    Config = {
        {"bizhi", 10, "Wallpaper"},
        {"diban", 20, "Floor"},
        {"louti", 30, "Stairs"},
        {"ditan", 40, "Hall Carpet"},
        {"cegui_gift", 10, "Gift"},
        {"cegui_huaping", 20, "Cabinet Top Vase"},
        {"cegui_main", 30, "cabinet"},
        {"mao_ditan", 10, "Cat Nest Carpet"},
        {"mao_maowo", 20, "Cat Nest"},
        {"mao_pajia", 30, "Cat Climbing Frame"},
        {"mao_pen", 40, "Cat Bowl"},
        {"mao", 50, "Cats"},
        {"sf_h_ditan", 10, "Red Carpet"},
        {"sf_h", 20, "Yellow Sofa"},
        {"sf_q_ditan", 10, "Cyan Sofa Body"},
        {"sf_q_main", 20, "Cyan Sofa"},
        {"sf_q_juhua", 30, "Chrysanthemum"},
        {"sf_q_wai", 40, "Cyan Small Sofa"},
        {"szt_ditan", 100, "Dressing Table Rug"},
        {"szt", 20, "Dressing Table"},
        {"szt_huapinghong", 40, "Table Vase"},
        {"szt_huapingzi", 50, "Purple Vase"},
        {"szt_huazhuangpin", 60, "Cosmetic"},
        {"diqiuyi", 10, "Globe"},
        {"lvzhi", 20, "Green Plants"},
        {"shugui", 30, "Bookcase"},
        {"zhaopian", 40, "Photo Wall"},
    };
    ForceOrders = {"bizhi", "diban", "louti", "ditan"};
    // Copies the list above, so it has to come after ForceOrders is filled.
    NotPopShows = ForceOrders;
    // RegionalOrderEnd is a marker and not a piece. It splits each row in two: the cabinet row has
    // one key before it and two after, the cat row two before and three after.
    RegionalOrders = {
        {"cegui_main", RegionalOrderEnd, "cegui_huaping", "cegui_gift"},
        {"mao_ditan", "mao_maowo", RegionalOrderEnd, "mao_pajia", "mao_pen", "mao"},
        {"sf_h_ditan", RegionalOrderEnd, "sf_h"},
        {"sf_q_ditan", "sf_q_main", RegionalOrderEnd, "sf_q_juhua", "sf_q_wai"},
        {"szt_ditan", "szt", RegionalOrderEnd, "szt_huapinghong", "szt_huazhuangpin", "szt_huapingzi"},
    };
    FreeOrders = {"diqiuyi", "lvzhi", "shugui", "zhaopian"};
}

} // namespace game
