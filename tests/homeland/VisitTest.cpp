/*
 * Lets midnight, a match result and an outage happen while the player is in the homeland, and
 * checks the lobby after the return. Where the texts on screen are noted on entering, they are
 * compared once the clock has moved, since news for the lobby must not show on the map. The lobby
 * then has to catch up with the change.
 */
#include "app/LocalTimeManager.h"
#include "player/DataManager.h"
#include "round/MatchFixture.h"
#include "round/records/GameRecordDataManager.h"

using namespace game;
using namespace testing;

namespace {

/// The lobby's clocks run on during a visit, while its screens are gone.
class HomelandVisit : public MatchFixture {
protected:
    static constexpr auto kUpload = "userDataReport";

    void Enter() {
        TapWhenReady("HomelandBtn");
        Until("MapCanvas");
        UntilGone("SceneChange");
    }

    void Return() {
        TapWhenReady("BackBtn");
        Until("Hall");
        UntilGone("SceneChange");
    }

    void OpenPage(const std::string& tab) {
        TapWhenReady("Common/Bottom/" + tab + "/Defult");
        Wait(0.5);
    }
};

TEST_F(HomelandVisit, MidnightIsSavedAtOnceAndTheLobbyShowsTheNewDayAfterwards) {
    save.today = "202537";
    // All three challenges are met and the reward is not yet taken, which shows as 100% until the
    // new day clears it.
    save.challengeData = R"({"getReward":false,"dataList":[1,600,5]})";
    save.storeDiamondFree = save.limit_SpecialOffer = false;
    StartInMainScene();
    while (!Visible("DailySign")) TapWhenReady("Hall/Pop/CloseBtn");
    TapWhenReady("DailySign/Btn");
    Until("DiamondFly");
    UntilGone("DiamondFly");
    ClosePopups();
    ASSERT_EQ(TextOf("Content/Challenge/Value"), "100%");
    ASSERT_FALSE(Visible("Game/Top/SpecialOffer"));

    Enter();
    const Lines shown = Texts();
    // Earlier requests are dropped from the count, so the single upload below belongs to midnight
    // alone.
    network.ForgetRequests();
    ShiftClock(LocalTimeManager::ToTarget(LocalTimeManager::TomorrowZero(1)));
    Wait(5);
    EXPECT_EQ(network.Count(kUpload), 1);
    EXPECT_TRUE(DataManager::Instance().StoreDiamondFree());
    EXPECT_EQ(Texts(), shown);

    Return();
    while (!Visible("DailySign")) TapWhenReady("Hall/Pop/CloseBtn");
    EXPECT_TRUE(Visible("DailySign/0/SignedFlag") && Visible("DailySign/1/CurBg"));
    TapWhenReady("DailySign/Btn");
    Until("DiamondFly");
    UntilGone("DiamondFly");
    ClosePopups();
    // The player has 300 to begin with, then gets the first day's 15 and the second day's 25.
    EXPECT_EQ(Diamonds(), 300 + 15 + 25);
    EXPECT_EQ(TextOf("Content/Challenge/Value"), "0%");
    EXPECT_THAT(TextOf("Game/Top/SpecialOffer/Time"), StartsWith("23:59:"));

    for (const auto& [tab, page] : {std::pair("Skin", "Skin"), {"Store", "Store"}, {"Info", "Account"}}) {
        OpenPage(tab);
        EXPECT_THAT(Texts(std::string("Hall/View/") + page), Not(IsEmpty()));
    }
}

TEST_F(HomelandVisit, AMatchDecidedMeanwhileIsClaimedAndCountedAfterwards) {
    StartInLobby();
    Finish(1, 3000);
    PlayToRoundOver();
    Tap("SubmitBtn");
    LeaveScoreboard();

    Enter();
    const Lines shown = Texts();
    ShiftClock(3000);
    // No lobby screen is there to show that the match is decided, so the wait looks at the record
    // itself.
    Until([] { return GameRecordDataManager::Instance().GetCurData().at(0).completed; }, 61);
    Wait(1);
    EXPECT_EQ(Texts(), shown);

    Return();
    ClosePopups();
    EXPECT_TRUE(Visible("Bottom/Result/RedTip"));
    EXPECT_EQ(TextOf("Content/Challenge/Value"), "33%") << "the first place";
    OpenRecords();
    Tap("Result/Parent/Template/Content/Btn");
    Until("DiamondFly");
    // The entry fee of 10 diamonds goes out and the first prize of 30 comes in.
    EXPECT_EQ(Diamonds(), 300 - 10 + 30);
}

TEST_F(HomelandVisit, AnOutageOverMidnightAndARefreshDoesNotTrapThePlayer) {
    StartInLobby();
    Finish(1, 24 * 3600);
    PlayToRoundOver();
    Tap("SubmitBtn");
    LeaveScoreboard();

    Enter();
    network.ForgetRequests();
    network.LoseRequests("");
    ShiftClock(13 * 3600);
    Wait(70);
    // Both kinds of request must have been sent during the outage, or the return below would prove
    // nothing.
    ASSERT_GT(network.Count(kUpload), 0);
    ASSERT_GT(network.Count(kList), 0);
    network.Release();
    if (Visible("CmnTipUI")) TapWhenReady("CmnTipUI/OKBtn");

    Return();
    ClosePopups();
    EXPECT_TRUE(CanTap("GameItem/DiamondPlay"));
}

} // namespace
