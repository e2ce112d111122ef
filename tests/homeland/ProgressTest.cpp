/*
 * Checks what a start of the homeland makes of stored progress, and what is stored as pieces are
 * built and rooms finished. The tests write coins, room lists and piece lists to the preferences,
 * launch, and read the counter, the markers, the colours of the rooms and the preferences again.
 * Several of them quit or enter once more to see what was kept.
 */
#include "engine/ui/Image.h"
#include "homeland/HomelandFixture.h"
#include "homeland/map/HomeMapManager.h"

using namespace game;
using namespace testing;

namespace {

class HomelandProgress : public HomelandFixture {
protected:
    // An open room's base has NormalColor, and that of a room not yet reached has MaskColor.
    engine::Color BaseOf(const std::string& room) { return Find(room + "/_base0").Get<engine::Image>()->GetColor(); }
};

TEST_F(HomelandProgress, ANewPlayerHasABareRoomAndOneMarker) {
    Launch();
    EXPECT_EQ(TextOf("UserCoin"), "$2K");
    EXPECT_EQ(TextOf("BuildProgress"), "0/14");
    EXPECT_THAT(Markers(), ElementsAre("bizhi"));
    EXPECT_EQ(TextOf("QuickBuildParent"), "$10.0K");
    EXPECT_FALSE(Visible("renderer"));
    EXPECT_EQ(BaseOf("Ce"), HomeMapManager::NormalColor);
    EXPECT_EQ(BaseOf("Zhu"), HomeMapManager::MaskColor);
    EXPECT_FALSE(Preferences().Has("userhomeland"));
}

TEST_F(HomelandProgress, TheNextRoomIsSavedAtOnceAndShownAfterTheReward) {
    StoreAllButOne();
    Launch();
    TapMarker("shuajia");
    // The list is opened here so that the check after the reward can tell that it has been closed
    // again.
    OpenList();
    Until("RoomReward");
    EXPECT_THAT(Stored("userhomeland"), ElementsAre("Ce", "Zhu"));
    EXPECT_EQ(TextOf("BuildProgress"), "14/14");
    Wait(1.8);
    EXPECT_FALSE(Visible("RoomReward/OpenBtn"));

    TapWhenReady("RoomReward/OpenBtn", 1);
    EXPECT_EQ(TextOf("Opend/Reward"), "$1000");
    TapWhenReady("Opend/CloseBtn");
    EXPECT_FALSE(Visible("CreateList"));
    EXPECT_EQ(TextOf("BuildProgress"), "0/27");
    EXPECT_EQ(BaseOf("Zhu"), HomeMapManager::NormalColor);
    EXPECT_EQ(CameraPosition(), engine::Vec2(1050, -570));
    Quit();
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(HomelandProgress, APaidPieceIsKeptWhenTheSceneIsLeftDuringItsAnimation) {
    SetCoins(kCost);
    Launch();
    Tap("BackBtn");
    Wait(1.8);
    // The curtain takes the taps by now, so this stands for a build that began just before it.
    HomeMapManager::Instance().StartQuickBuild("bizhi");
    UntilGone("MapCanvas", 1);
    UntilGone("SceneChange");

    Enter();
    EXPECT_TRUE(Visible("Ce/bizhi/renderer"));
    EXPECT_THAT(Stored("Ce"), ElementsAre("bizhi"));
    EXPECT_THAT(Markers(), ElementsAre("diban"));
}

TEST_F(HomelandProgress, QuittingAfterTheLastPaymentKeepsTheRoomAndPaysItsRewardOnce) {
    for (const double seconds : {0.2, 3.0}) { // while it is being built, and while the reward waits
        SCOPED_TRACE(seconds);
        // The pass before has added Zhu to the room list, and StoreAllButOne writes only the
        // pieces and the coins.
        Preferences().Delete("userhomeland");
        StoreAllButOne();
        Launch();
        TapMarker("shuajia");
        Wait(seconds);
        Quit();
        EXPECT_THAT(Stored("Ce"), SizeIs(14));

        Launch();
        EXPECT_EQ(TextOf("BuildProgress"), "0/27");
        Quit();
        EXPECT_EQ(Coins(), 1000);
    }
}

TEST_F(HomelandProgress, DamagedListsKeepWhatIsValid) {
    // The counter shows how much of each list survives. In the second case the number, the null,
    // the repeated bizhi and the names that do not count for Ce drop out, which leaves bizhi and
    // diban, 2/14. In the third HuaYuan does not count without Zhu before it, so Ce stays the
    // current room.
    const struct {
        std::string rooms, room, pieces, progress;
    } cases[] = {
        {"{not json", "Ce", R"({"bizhi":1})", "0/14"},
        {"[]", "Ce", R"(["bizhi",7,null,"louti","bizhi",",","diban"])", "2/14"},
        {R"(["Ce","HuaYuan"])", "Ce", R"("bizhi")", "0/14"},
        {R"(["Ce",3,"Ce","Zhu"])", "Zhu", R"(["bizhi"])", "1/27"},
        {R"(["Ce","Zhu","HuaYuan","Max","Attic"])", "HuaYuan", R"(["shu1"])", "1/11"},
    };
    for (const auto& [rooms, room, pieces, progress] : cases) {
        SCOPED_TRACE(rooms);
        Preferences().SetString("userhomeland", rooms);
        Preferences().SetString(room, pieces);
        Launch();
        EXPECT_EQ(TextOf("BuildProgress"), progress);
        EXPECT_THAT(Markers(), Not(IsEmpty()));
        Quit();
    }
}

// With Ce complete but no room list stored, the reward is still offered, and Zhu keeps the piece
// stored for it.
TEST_F(HomelandProgress, AFinishedRoomLeadsOnWhenTheRoomListIsLost) {
    Store("Ce", KeysOf(RoomCe()));
    Store("Zhu", {"bizhi"});
    Launch();
    TapWhenReady("RoomReward/OpenBtn");
    TapWhenReady("Opend/CloseBtn");
    EXPECT_EQ(TextOf("BuildProgress"), "1/27");
    EXPECT_TRUE(Visible("Zhu/bizhi/renderer"));
    EXPECT_THAT(Markers(), ElementsAre("diban"));
}

} // namespace
