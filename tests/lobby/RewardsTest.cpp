/*
 * Follows rewards from the moment they are granted until they have flown to the top bar, and the
 * pop-ups that come after a won round. WinRound plays a whole round against fixed opponents and
 * returns when the diamonds have landed, so a test goes on with whatever the lobby opens next. The
 * number of the round decides that: the third brings the rating, the eighth an advert. The other
 * tests call the pop-ups directly and watch the order and timing of their callbacks.
 */
#include "app/GameZone.h"
#include "lobby/popups/AssetsRewardGetUICtrl.h"
#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/LevelUpUICtrl.h"
#include "localserver/LocalServer.h"
#include "player/DataManager.h"
#include "player/UserInfo.h"
#include "support/PlayerTest.h"

using namespace game;

class RewardsTest : public PlayerTest {
protected:
    void SetUp() override { StartInLobby(); }

    /// Wins the player's `number`th round, and collects the prize until it has flown.
    void WinRound(int number) {
        // Set to one less, so that the round about to be played counts as the given number. The
        // opponents have to be dealt before Play is tapped.
        GameZone::Instance().AllGameRound = number - 1;
        Server().DealNext({.opponents = {{"Ann", 900}, {"Bob", 800}, {"Cy", 700}, {"Di", 600}}});
        Tap("GameItem/DiamondPlay");
        AwaitPlay();
        PlayWell();
        TapWhenReady("RoundOver/SubmitBtn");
        TapWhenReady("RoundCollectBtn");
        EXPECT_EQ(TextOf("DiamondFly/ValueShow"), "30");
        // The follow-up pop-ups must hold back while the diamonds are still flying.
        EXPECT_FALSE(Visible("AppScore") || Visible("SampleAdvert") || Visible("ExpReward"));
        UntilGone("DiamondFly");
    }
};

TEST_F(RewardsTest, RewardsMergeIntoARunningFlyButOneFromItsCallbackFliesAnew) {
    std::string calls;
    CashFlyUICtrl& fly = CashFlyUICtrl::Instance();
    fly.Show(150, [&] { calls += 'a'; });
    Wait(1);
    // Joins the running fly, which now shows 150 + 250 = 400 cents. Its callback calls Show again
    // while the landing is being handled, and that reward must start a new fly of its own and not
    // get lost.
    fly.Show(250, [&] { fly.Show(5, [&] { calls += 'b'; }); });
    EXPECT_EQ(TextOf("CashFly/ValueShow"), "$4");

    Until([&] { return calls == "a"; });
    EXPECT_EQ(TextOf("CashFly/ValueShow"), "$0.05");
    Until([&] { return calls == "ab"; });
    EXPECT_FALSE(Visible("CashFly") || Visible("Hall/Middle/Mask"));
}

TEST_F(RewardsTest, ReceivedCashFliesFirstAndThenTheDiamonds) {
    bool done = false;
    // The balances change before the pop-up opens, but the top bar has to keep the old values
    // until each reward lands: $15 becomes $16.5 before the diamonds go from 300 to 330.
    UserInfo::Instance().UserCash_T.Change(150);
    UserInfo::Instance().UserDiamond.Change(30);
    AssetsRewardGetUICtrl::Instance().Show(150, 30, [&] { done = true; });
    TapWhenReady("AssetsRewardGet/OKBtn");
    EXPECT_EQ(TextOf("Common/Top/Cash/Value"), "$15");

    Until("DiamondFly");
    EXPECT_EQ(TextOf("Common/Top/Cash/Value"), "$16.5");
    Wait(4.2);
    EXPECT_EQ(TextOf("Common/Top/Diamond/Value"), "300");
    Wait(1.8);
    // The callback is due between 6 and 6.4 seconds after the diamonds set off, so neither too
    // early nor too late a call passes.
    EXPECT_FALSE(done);
    Wait(0.4);
    EXPECT_TRUE(done);
    EXPECT_EQ(TextOf("Common/Top/Diamond/Value"), "330");
}

TEST_F(RewardsTest, AWinLeadsThroughTheRatingAndTheExperienceToANewLevelAndItsSkin) {
    // Level 2 needs 200, so the experience from this one round is enough to cross the line.
    UserInfo::Instance().ExpChange(190);
    WinRound(3);
    Until("AppScore");
    EXPECT_FALSE(Visible("AppScore/OKBtn"));
    TapWhenReady("AppScore/Gray/4");
    Tap("AppScore/OKBtn");
    EXPECT_FALSE(DataManager::Instance().AppScore());

    EXPECT_FALSE(CanTap("ExpReward/OKBtn"));
    TapWhenReady("ExpReward/OKBtn");
    EXPECT_EQ(device.openedUrls.size(), 1u);
    UntilGone("ExpReward");
    EXPECT_FALSE(CanTap("HomelandBtn") || CanTap("GameItem/DiamondPlay")); // the level-up is waiting

    Until("LevelUp/NewSkin");
    EXPECT_EQ(TextOf("Experience/Level"), "2");
    EXPECT_EQ(TextOf("NewSkin/Name"), "Momopoly");
    TapWhenReady("NewSkin/OKBtn");
    Until("DiamondFly");
    UntilGone("DiamondFly");
    // 300 at the start plus the prize of 30 makes 330, so the level's reward equals the fee.
    EXPECT_EQ(TextOf("Common/Top/Diamond/Value"), "330"); // the fee, the prize and the level's reward
}

TEST_F(RewardsTest, AnAdvertThatIsDueTakesThePlaceOfTheRating) {
    WinRound(8);
    Until("SampleAdvert");
    EXPECT_FALSE(Visible("ExpReward"));
    TapWhenReady("SampleAdvert/CloseBtn");
    TapWhenReady("ExpReward/OKBtn");
    // Still true, unlike after a rating, so the player can be asked another time.
    EXPECT_TRUE(DataManager::Instance().AppScore());
}

TEST_F(RewardsTest, ALevelUpThatIsRejectedCanBeClosed) {
    bool closed = false;
    network.Reject("reward/report", 400);
    LevelUpUICtrl::Instance().CloseCall = [&] { closed = true; };
    LevelUpUICtrl::Instance().Show(2, 4);
    EXPECT_EQ(TextOf("LevelUp/Reward"), "20");
    // Hidden at first: the way out without the reward appears only after a claim has failed.
    EXPECT_FALSE(Visible("LevelUp/CloseBtn"));
    TapWhenReady("LevelUp/ClaimBtn");
    TapWhenReady("CmnTipUI/OKBtn");
    TapWhenReady("LevelUp/CloseBtn");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Visible("LevelUp") || Visible("DiamondFly"));
}
