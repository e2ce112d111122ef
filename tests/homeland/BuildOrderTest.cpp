/*
 * Checks in which order the pieces of a room open, what they cost and how both show in the running
 * game. The table tests ask the room and the config directly. The others store pieces and coins,
 * launch the game, and compare its markers, list, coins and saved pieces after each step.
 */
#include "homeland/HomelandFixture.h"
#include "homeland/rooms/RoomZhu.h"

using namespace game;
using namespace testing;

namespace {

using Keys = std::vector<std::string>;

// In the cases below, the room's other pieces open only once these four are done.
const Keys kHall{"bizhi", "diban", "louti", "ditan"};

Keys HallAnd(const Keys& more) {
    Keys keys = kHall;
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

class HomelandOrder : public HomelandFixture {};

TEST(HomelandTables, OpenPiecesFollowTheOrders) {
    const struct {
        Keys done, open;
    } cases[] = {
        {{}, {"bizhi"}},
        {{"bizhi", "louti", "shugui"}, {"diban"}},
        {kHall,
         {"cegui_main", "mao_ditan", "sf_h_ditan", "sf_q_ditan", "szt_ditan", "diqiuyi", "lvzhi", "shugui",
          "zhaopian"}},
        {HallAnd({"cegui_main", "cegui_gift", "mao_ditan", "sf_h_ditan", "sf_h", "szt_ditan", "szt", "lvzhi"}),
         {"cegui_huaping", "mao_maowo", "sf_q_ditan", "szt_huapinghong", "szt_huazhuangpin", "szt_huapingzi", "diqiuyi",
          "shugui", "zhaopian"}},
    };
    for (const auto& [done, expected] : cases) {
        Keys open;
        // A gap is filled first: with louti done but not diban, only diban opens. Once szt is
        // done, three pieces open at once. Pieces already done drop out.
        for (const auto& opening : RoomZhu().OpenPieces(done)) open.push_back(opening.key);
        EXPECT_EQ(open, expected);
    }
}

TEST(HomelandTables, OwnCostsCountOnlyWithoutTheFlatCost) {
    HomelandConfig config;
    // The flat cost is on by default and hides the piece's own cost of 100.
    EXPECT_EQ(config.GetCost(RoomZhu(), "szt_ditan"), 9999);
    config.UseBuyBlockCost = false;
    EXPECT_EQ(config.GetCost(RoomZhu(), "szt_ditan"), 100);
    EXPECT_EQ(config.GetCost(RoomZhu(), "shuajia"), 999999);
}

TEST_F(HomelandOrder, HeadsComeFirstAndOnlyTheFreedPlaceIsFilled) {
    Store("userhomeland", {"Ce", "Zhu"});
    Store("Zhu", kHall);
    SetCoins(kCost);
    Launch();
    Keys markers = Markers();
    // Five orders show their heads, and the sixth place goes to a free piece; which one is left
    // open.
    ASSERT_THAT(markers, ElementsAre("cegui_main", "mao_ditan", "sf_h_ditan", "sf_q_ditan", "szt_ditan",
                                     AnyOfArray(RoomZhu().FreeOrders)));

    TapMarker("mao_ditan");
    // The place stays empty while the piece is being built.
    std::erase(markers, "mao_ditan");
    EXPECT_EQ(Markers(), markers);
    EXPECT_EQ(Stored("Zhu"), HallAnd({"mao_ditan"})); // saved with the payment
    EXPECT_FALSE(Visible("Zhu/mao_ditan/renderer"));

    Wait(kBuildSeconds);
    // The next piece of the same order comes in at the end, and the other markers, the free one
    // included, stay as they were.
    markers.push_back("mao_maowo");
    EXPECT_EQ(Markers(), markers);
    EXPECT_TRUE(Visible("Zhu/mao_ditan/renderer"));
    EXPECT_THAT(network.LastBody("event_report"), HasSubstr(R"("event_type":"HomeBuild_")"));
}

TEST_F(HomelandOrder, TheListGoesOnWhileAPieceIsBeingBuilt) {
    Store("Ce", {"bizhi"});
    SetCoins(2 * kCost);
    Launch();
    TapMarker("diban");
    OpenList();
    // The open piece leads and those paid for follow. No time has passed since the tap, yet diban
    // already counts as completed.
    EXPECT_THAT(Rows(), ElementsAre("ditan", "bizhi", "diban"));
    EXPECT_THAT(Texts("CreateList/ditan"), ElementsAre("Purple Carpet", "$9999"));
    EXPECT_TRUE(Visible("CreateList/diban/Completed"));

    Tap("ditan/BtnEnable");
    Wait(kBuildSeconds);
    EXPECT_THAT(Stored("Ce"), ElementsAre("bizhi", "diban", "ditan"));
    // With the hall done, all four markers are free pieces.
    EXPECT_THAT(Markers(), AllOf(SizeIs(4), Each(AnyOfArray(RoomCe().FreeOrders))));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(HomelandOrder, APieceThatTheMapLacksCannotBePaidFor) {
    SetCoins(kCost);
    Launch();
    // Destroyed after the launch, so the list still offers the piece.
    Find("Ce/bizhi").Destroy();
    OpenList();
    Tap("bizhi/BtnEnable");
    // Time enough for a payment or a finished build to show.
    Wait(kBuildSeconds);
    EXPECT_EQ(Coins(), kCost);
    EXPECT_THAT(Stored("Ce"), IsEmpty());
}

} // namespace
