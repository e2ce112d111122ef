/*
 * Builds all three rooms piece by piece through the player's own taps, takes each reward and ends
 * in the overview of the finished map. BuildRoom checks the counter before each BuildOne and the
 * number of drawn pieces after it. Leaving the scene, a passing midnight and a restart come
 * between the rooms, so the progress has to survive them.
 */
#include "homeland/HomelandFixture.h"

using namespace game;
using namespace testing;

namespace {

class HomelandJourney : public HomelandFixture {
protected:
    /// The list's first open piece, or the piece of the newest marker, with coins from a video when they are short.
    void BuildOne(bool fromList) {
        if (fromList) {
            OpenList();
            // A video brings five times the price, so one is enough for any shortage.
            if (Coins() < kCost) {
                Tap("CreateView/BtnDisable");
                WatchVideo();
            }
            Tap("CreateView/BtnEnable");
        } else {
            const std::string key = Markers().back();
            if (Coins() < kCost) {
                TapMarker(key);
                TapWhenReady("AdCoin/AdBtn");
                WatchVideo();
            }
            // The video only brings the coins, so the marker is tapped a second time to build.
            TapMarker(key);
        }
        Wait(kBuildSeconds);
    }

    void BuildRoom(const std::string& name, int pieces) {
        for (int built = 0; built < pieces; ++built) {
            ASSERT_EQ(TextOf("BuildProgress"), std::to_string(built) + "/" + std::to_string(pieces));
            // Every third piece is bought from the list, that is with built at 2, 5, 8 and so on.
            BuildOne(built % 3 == 2);
            ASSERT_THAT(FindAll("ReferenceObject/" + name + "/renderer"), SizeIs(built + 1));
        }
        EXPECT_THAT(Markers(), IsEmpty());
    }

    void TakeReward(bool byVideo, int expected) {
        const float before = Coins();
        TapWhenReady(byVideo ? "RoomReward/AdBtn" : "RoomReward/OpenBtn");
        if (byVideo) WatchVideo();
        EXPECT_EQ(TextOf("Opend/Reward"), "$" + std::to_string(expected));
        EXPECT_EQ(Coins() - before, expected);
        TapWhenReady("Opend/CloseBtn");
        Wait(0.5);
    }
};

TEST_F(HomelandJourney, FromABareRoomToTheOverviewOverThreeVisits) {
    Launch();
    BuildRoom("Ce", 14);
    TakeReward(false, 1000);

    Leave();
    Enter();
    ShiftClock(24 * 3600); // midnight passes, and the main scene's clocks tick on without their screens
    Wait(70);
    BuildRoom("Zhu", 27);
    TakeReward(true, 4000);

    Quit();
    Launch();
    BuildRoom("HuaYuan", 11);
    TakeReward(false, 3000);
    EXPECT_FALSE(Visible("OpenListBtn"));

    Leave();
    Enter();
    // The rooms have 14, 27 and 11 pieces, 52 together.
    EXPECT_THAT(FindAll("renderer"), SizeIs(52));
    EXPECT_FALSE(Visible("BuildProgress") || Visible("OpenListBtn") || Visible("RoomReward"));
    EXPECT_EQ(CameraPosition(), engine::Vec2(840, -1400));
    EXPECT_EQ(CameraSize(), 2048);
    EXPECT_THAT(Stored("userhomeland"), ElementsAre("Ce", "Zhu", "HuaYuan"));
}

} // namespace
