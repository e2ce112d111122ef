/*
 * Asks for videos from the window for short coins, from a row of the list and from the reward
 * screen. The first two pay coins once the video is watched to its end; in the third no video can
 * be had, and the player must still get on.
 */
#include "homeland/HomelandFixture.h"

using namespace testing;

namespace {

class HomelandVideos : public HomelandFixture {};

TEST_F(HomelandVideos, ShortCoinsOfferAVideoThatPaysOnlyWhenWatchedThrough) {
    Launch();
    TapMarker("bizhi");
    Wait(1.8);
    EXPECT_EQ(TextOf("AdCoin/BaseMoney"), "$10.0K");
    EXPECT_FALSE(Visible("AdCoin/CloseBtn"));
    TapWhenReady("AdCoin/CloseBtn", 1);

    TapMarker("bizhi");
    TapWhenReady("AdCoin/AdBtn");
    WatchVideo(false);
    EXPECT_EQ(Coins(), 2000);
    TapWhenReady("AdCoin/AdBtn");
    WatchVideo();
    // Five times the price on top of 2000 makes 51995, which is shown as $52.0K.
    EXPECT_EQ(Coins(), 2000 + 5 * kCost);
    EXPECT_EQ(TextOf("UserCoin"), "$52.0K");
    EXPECT_FALSE(Visible("AdCoin"));
    // The video pays coins but builds nothing, so the marker is still there.
    EXPECT_THAT(Markers(), ElementsAre("bizhi"));
}

TEST_F(HomelandVideos, ARowsVideoTurnsEveryOpenRowIntoABuyButton) {
    Store("Ce", {"bizhi", "diban", "ditan"});
    Launch();
    OpenList();
    // Three of the room's 14 pieces are stored, which leaves 11 rows.
    EXPECT_THAT(FindAll("CreateView/BtnDisable"), SizeIs(11));
    Tap("zhaopianqiang/BtnDisable");
    WatchVideo();
    EXPECT_EQ(Coins(), 2000 + 5 * kCost);
    EXPECT_THAT(FindAll("CreateView/BtnEnable"), SizeIs(11));
    EXPECT_THAT(FindAll("CreateView/BtnDisable"), IsEmpty());
}

TEST_F(HomelandVideos, WithNoVideoTheScenesOwnMessageShowsAndTheRewardCanStillBeTaken) {
    options.sandbox = false;
    StoreAllButOne();
    Launch();
    TapMarker("shuajia");
    TapWhenReady("RoomReward/AdBtn");
    EXPECT_TRUE(Visible("RoomReward/LoadingIcon"));
    EXPECT_FALSE(Visible("RoomReward/AdIcon"));
    EXPECT_EQ(TextOf("BigMsgTipUI/Msg"), "Failed to load the video,please try again");
    TapWhenReady("BigMsgTipUI/MaskBtn");
    TapWhenReady("RoomReward/OpenBtn");
    EXPECT_EQ(Coins(), 1000);
}

} // namespace
