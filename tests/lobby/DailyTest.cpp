/*
 * Follows the daily features over simulated days: the sign-in, the pass, the challenges and the
 * gift for days away. ComeBack starts the game again a given number of days later, and
 * PassMidnight changes the day while it runs. The tests then claim through the dialogs and compare
 * the balance, the last report sent or the saved record. The dialogs come up in a sequence, so a
 * test has to close or claim one before it reaches the next. Values in save are set before the
 * start, which reads them.
 */
#include "StoreFixture.h"
#include "lobby/daily/ChallengeManager.h"
#include "lobby/daily/DailySignUICtrl.h"
#include "lobby/daily/OfflineTimeManager.h"
#include "lobby/store/GameAutoPopModule.h"

using namespace game;

class DailyTest : public StoreFixture {
protected:
    void SignIn() {
        TapWhenReady("DailySign/Btn");
        UntilGone("DailySign");
        Settle();
    }

    // Closes the sign-in unclaimed, so that its reward does not mix with the gift in a test that
    // compares balances.
    void ReachWelcomeBack() {
        while (!Visible("WelcomeBack"))
            Visible("DailySign") ? DailySignUICtrl::Instance().Close() : TapWhenReady("Hall/Pop/CloseBtn");
    }

    void OpenChallenge() {
        TapWhenReady("Content/Challenge/Btn");
        Wait(0.5);
    }

    // A new day resets the record, so the day is stored as today's along with it.
    void GiveChallenge(const char* record) {
        save.today = kToday;
        save.challengeData = record;
    }
};

TEST_F(DailyTest, EightDaysOfSignInWithOneMissed) {
    // One row is one visit: the days since the last one, the reward claimed, and the label of the
    // reward that follows.
    struct Visit {
        int daysLater;
        MSGUnit paid;
        const char* next;
    };
    OffersOff();
    StartInMainScene();
    for (const auto& [daysLater, paid, next] : std::vector<Visit>{{0, {"diamond", 15}, "25"},
                                                                  {2, {"bonus_cash", 50}, "+15%"},
                                                                  {1, {"experience", 30}, "35"},
                                                                  {1, {"diamond", 35}, "+50%"},
                                                                  {1, {"experience", 100}, "$1"},
                                                                  {1, {"bonus_cash", 100}, "15"},
                                                                  {1, {"diamond", 15}, "25"}}) {
        ComeBack(daysLater);
        // The second day was missed: it is masked without a signed flag, and the third is the
        // current one.
        if (daysLater == 2) {
            EXPECT_TRUE(Visible("DailySign/0/SignedFlag") && Visible("DailySign/1/Mask") &&
                        Visible("DailySign/2/CurBg"));
            EXPECT_FALSE(Visible("DailySign/1/SignedFlag") || Visible("DailySign/3/Mask"));
        }
        SignIn();
        EXPECT_EQ(LastReport().rewards, Units{paid});
        if (paid.unit == "experience") TapWhenReady("ExpReward/OKBtn");
        OpenStore();
        EXPECT_EQ(Texts("DailyReward/Next").back(), next);
    }
    // The eighth day begins the sequence again, so only its own date is left. Dates are written
    // without leading zeros: 14 March 2025 gives 2025314.
    EXPECT_EQ(Saved().DailySignIns(), R"(["2025314"])");
    // The player has 300 to begin with and gets 15, 35 and 15 from the sign-ins; the 25 of the
    // missed day are lost.
    EXPECT_EQ(User().Diamond(), 365);
    EXPECT_EQ(User().Experience(), 130);
}

TEST_F(DailyTest, TheSequenceWaitsForTheLevelUpThatASignInBrings) {
    OffersOff();
    StartInMainScene();
    ComeBack(3);
    // The fourth day pays 30 experience, and 190 + 30 is enough for the next level.
    User().UserExperience.Set(190);
    SignIn();
    TapWhenReady("ExpReward/OKBtn");
    Until("LevelUp/OKBtn");
    EXPECT_TRUE(GameAutoPopModule::Instance().loginItem.IsPoping());
    TapWhenReady("LevelUp/OKBtn");
    Settle();
    EXPECT_FALSE(GameAutoPopModule::Instance().loginItem.IsPoping());
}

TEST_F(DailyTest, TheNextPopupWaitsUntilTheRewardBeforeItHasFlown) {
    const auto flying = [&] { return Visible("DiamondFly") || Visible("CashFly"); };
    const auto claimThenAwait = [&](const std::string& claim, const std::string& next) {
        TapWhenReady(claim);
        // Waiting for either one lets a popup that comes too early fail the check below, instead
        // of being passed over.
        Until([&] { return flying() || Visible(next); });
        EXPECT_TRUE(flying()) << claim;
        Until(next);
        EXPECT_FALSE(flying()) << next;
    };
    StartInMainScene();
    TapWhenReady("DailyVipStore/CloseBtn");
    TapWhenReady("LastChanceOffer/CloseBtn");
    claimThenAwait("DailySign/Btn", "Pop/SpecialOffer");
    ClosePopups();

    ComeBack(0);
    TapWhenReady("DailyVipStore/0/Applybtn");
    TapWhenReady("TestPurchase/BuyBtn");
    TapWhenReady("DailyVipStore/CloseBtn");
    ComeBack(0);
    // Its cash flies first and then its diamonds; the claim is answered after the pass has closed.
    claimThenAwait("DailyVipStore/0/Applybtn", "Pop/LastChanceOffer");
    ClosePopups();
    // This is 300, the sign-in's 15 and the 20 of the pass's first day.
    EXPECT_EQ(User().Diamond(), 335);
}

TEST_F(DailyTest, ARejectedSignInCanBeLeftAndStaysClaimed) {
    OffersOff();
    StartInMainScene();
    network.Reject(kReport, 500);
    TapWhenReady("DailySign/Btn");
    Dismiss();
    SignIn();
    // The claim is kept although the report was refused, so the second tap closes the dialog
    // without sending another.
    EXPECT_EQ(network.Count(kReport), 1);
    ComeBack(0);
    EXPECT_FALSE(Visible("DailySign"));
}

TEST_F(DailyTest, DialogsLeftOpenOverMidnightMoveToTheNewDay) {
    StartInMainScene();
    TapWhenReady("DailyVipStore/0/Applybtn");
    TapWhenReady("TestPurchase/BuyBtn");
    PassMidnight();
    EXPECT_FALSE(Visible("DailyVipStore/0/Applybtn"));
    TapWhenReady("DailyVipStore/1/Applybtn");
    Settle();
    // Report types count the days from 1, the dialog's nodes from 0.
    EXPECT_EQ(LastReport().type, "DailyVipSigned_2");
    EXPECT_EQ(Saved().DailyVipStoreSigns(), R"(["202538"])");

    EXPECT_TRUE(Visible("DailySign/1/CurBg"));
    PassMidnight();
    EXPECT_TRUE(Visible("DailySign/2/CurBg"));
    SignIn();
    EXPECT_EQ(LastReport().rewards, (Units{{"bonus_cash", 50}}));
    EXPECT_EQ(Saved().DailySignIns(), R"(["202539"])");
}

TEST_F(DailyTest, AVipPassFromItsPurchaseToItsEnd) {
    StartInMainScene();
    TapWhenReady("DailyVipStore/0/Applybtn");
    TapWhenReady("TestPurchase/BuyBtn");
    TapWhenReady("DailyVipStore/CloseBtn");
    EXPECT_TRUE(Visible("DailySign")); // the offer before it is passed over
    EXPECT_EQ(network.Count(kReport), 0);
    const std::string order = Saved().DailyVipStoreOrderId();
    EXPECT_NE(order, "");

    for (int day = 0; day < 7; ++day) {
        ComeBack(day == 0 ? 0 : 1);
        // The fourth day is left unclaimed and is not made up later, hence the six passes below.
        if (day == 3) continue;
        TapWhenReady("DailyVipStore/" + std::to_string(day) + "/Applybtn");
        Settle();
        EXPECT_EQ(LastReport().type, "DailyVipSigned_" + std::to_string(day + 1));
        EXPECT_EQ(LastReport().name, order);
    }
    EXPECT_EQ(Texts("Common/Top"), (Lines{"0%", "1", "540", "$25"}));
    ComeBack(0);
    EXPECT_EQ(FindAll("DailyVipStore/Pass").size(), 6);
    EXPECT_FALSE(Visible("DailyVipStore/Applybtn"));

    // One day after the seventh the pass has run out and is for sale again.
    ComeBack(1);
    EXPECT_EQ(Texts("DailyVipStore/0"), (Lines{"Day 1", "$5", "20", "$4.99"}));
    EXPECT_FALSE(Saved().DailyVipStore());
}

TEST_F(DailyTest, TheThreeChallengesPayOnce) {
    GiveChallenge(R"({"getReward":false,"dataList":[0,599,3]})");
    StartInLobby();
    OpenChallenge();
    EXPECT_FALSE(CanTap("Top/MenuBtn")) << "its dim covers the top bar too";
    // The record holds 599 of 600 and 3 of 5. Percentages are cut off and not rounded, so 99.8
    // shows as 99.
    EXPECT_EQ(TextOf("Pop/Challenge/1/Value"), "99%");
    EXPECT_EQ(TextOf("Pop/Challenge/2/Value"), "60%");
    Tap("Challenge/BackBtn");

    ChallengeManager& challenge = ChallengeManager::Instance();
    challenge.SpendEntryFeeCash(1);
    challenge.UserWin1st(true);
    challenge.PlayGames();
    // The values are now 1, 600 and 4, so two of the three challenges are complete.
    EXPECT_EQ(TextOf("Content/Challenge/Value"), "66%");
    challenge.PlayGames();
    OpenChallenge();
    // The window cannot be left while the reward waits; the way back opens once a claim has been
    // refused.
    EXPECT_FALSE(Visible("Challenge/BackBtn"));

    network.Reject(kReport, 500, "No", 1);
    Tap("Challenge/GetReward");
    Dismiss();
    TapWhenReady("Challenge/BackBtn");
    OpenChallenge();
    Tap("Challenge/GetReward");
    TapWhenReady("AssetsRewardGet/OKBtn");
    EXPECT_THAT(User().Cash_F() - 500, testing::AllOf(testing::Ge(50), testing::Le(150)));

    ComeBack(0);
    EXPECT_FALSE(ChallengeManager::Instance().PlayGames());
    EXPECT_EQ(Saved().ChallengeData(), R"({"getReward":true,"dataList":[1,600,5]})");
}

TEST_F(DailyTest, AWonMatchCountsOnceEvenIfThePlayerQuitsAtTheScoreboard) {
    StartInLobby();
    opponents = {{"Ann", 90}, {"Bob", 80}, {"Cy", 70}, {"Di", 60}};
    StartRound({1, 2, 3, 4, 5});
    PlayWell();
    TapWhenReady("RoundOver/SubmitBtn");
    Until("RoundCollectBtn");
    ComeBack(0);
    ClosePopups();
    TapWhenReady("Bottom/Result/Defult");
    Wait(2);
    // The match was counted when it was won, and opening the records after the restart must not
    // make it 2.
    EXPECT_EQ(ChallengeManager::Instance().Data().dataList, (std::vector{1, 0, 1}));
}

TEST_F(DailyTest, TheGiftGrowsWithTheDaysAwayAndADailyPlayerGetsNone) {
    StartInMainScene();
    // Visits on consecutive days bring nothing and do not add up. The gift is 100 for 2 days away,
    // 200 for 3 and 300 for 10.
    for (const auto& [away, gift] : {std::pair{2, 100}, {1, 0}, {1, 0}, {1, 0}, {3, 200}, {10, 300}, {0, 0}}) {
        ComeBack(away);
        ASSERT_EQ(OfflineTimeManager::Instance().CanShowWelcome(), gift > 0) << away;
        if (gift == 0) continue;
        const int before = User().Diamond();
        ReachWelcomeBack();
        EXPECT_EQ(TextOf("WelcomeBack/DiamondShow"), std::to_string(gift));
        TapWhenReady("WelcomeBack/OKBtn");
        Settle();
        EXPECT_EQ(User().Diamond(), before + gift);
    }
}

TEST_F(DailyTest, ARejectedGiftCanBeLeft) {
    StartInMainScene();
    ComeBack(2);
    ReachWelcomeBack();
    EXPECT_FALSE(Visible("WelcomeBack/CloseBtn"));
    network.Reject(kReport, 500);
    TapWhenReady("WelcomeBack/OKBtn");
    Dismiss();
    TapWhenReady("WelcomeBack/CloseBtn");
    EXPECT_FALSE(GameAutoPopModule::Instance().loginItem.IsPoping());
    EXPECT_TRUE(CanTap("GameItem/DiamondPlay"));
}

TEST_F(DailyTest, MidnightResetsEverythingOnceAndASecondStartNothing) {
    GiveChallenge(R"({"getReward":true,"dataList":[1,600,5]})");
    save.storeDiamondFree = save.limit_SpecialOffer = false;
    save.storeDiamondCount = save.scoreTodayBest = 20;
    const auto state = [] {
        return std::tuple(Saved().StoreDiamondFree(), Saved().StoreDiamondCount(),
                          Saved().GetPopStoreLimit(HallPopStoreType::SpecialOffer), Saved().ScoreTodayBest(),
                          ChallengeManager::Instance().IsCompleted(), Saved().TodayDay());
    };
    StartInMainScene();
    network.ForgetRequests();
    ComeBack(0);
    ClosePopups();
    // A second start on the same day leaves all six values as they were stored and uploads
    // nothing.
    EXPECT_EQ(state(), std::tuple(false, 20, false, 20, true, 7));
    EXPECT_EQ(network.Count(kUpload), 0);

    PassMidnight();
    Wait(5);
    EXPECT_EQ(state(), std::tuple(true, 10, true, 0, false, 8));
    EXPECT_EQ(network.Count(kUpload), 1);
    EXPECT_THAT(TextOf("DailyVipSale/Time"), testing::StartsWith("23:59:5"));
}

// Each record is broken in its own way: one challenge value where three belong, too few sign-in
// dates, unreadable pass dates, and 30 February as the stored day. All of these fall back to a
// fresh start, while the best score of 777 is kept.
TEST_F(DailyTest, DamagedRecordsCountAsAbsent) {
    GiveChallenge(R"({"getReward":false,"dataList":[1]})");
    save.dailySignDays = R"(["202536","202537"])";
    save.dailySignIns = R"(["202537"])";
    save.dailyVipStore = true;
    save.dailyVipStoreDays = "[oops";
    save.todayYear = 2025;
    save.todayMonth = 2;
    save.todayDay = 30;
    save.bestScoreAll = 777;
    StartInMainScene();
    EXPECT_EQ(TextOf("DailyVipStore/0/ApplyBtnTitle"), "$4.99");
    EXPECT_EQ(TextOf("Content/Challenge/Value"), "0%");
    EXPECT_THAT(Saved().DailySignDays(), testing::StartsWith(R"(["202537","202538",)"));
    EXPECT_EQ(Saved().DailySignIns(), "[]");
    EXPECT_FALSE(OfflineTimeManager::Instance().CanShowWelcome());
    EXPECT_EQ(Saved().BestScoreAll(), 777);
}
