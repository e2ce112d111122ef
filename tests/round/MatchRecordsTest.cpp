/*
 * Follows submitted matches on the records page: once decided, a match pays its prize through a
 * report, from its row or all at once, and moves from the store's current data to its completed
 * data. The tests play rounds over a simulated network whose replies they hold, lose, reject or
 * rewrite, and shift the clock to let opponents finish. Quitting and starting again shows what was
 * kept on the device. The sums start from 300 diamonds, less 10 for each match.
 */
#include "app/widgets/PointTipItem.h"
#include "engine/outside/Preferences.h"
#include "round/MatchFixture.h"
#include "round/records/GameRecordDataManager.h"
#include "round/records/HallResultUICtrl.h"
#include "round/records/ResultDataManager.h"

using namespace game;
using Record = MSGBingoGameRecordData;

namespace {

class MatchRecords : public MatchFixture {
protected:
    static constexpr auto kRow = "Result/Parent/Template";
    static constexpr auto kTabDot = "Bottom/Result/RedTip";
    static constexpr int kStartSeconds = 1'741'348'800;

    void SetUp() override { StartInLobby(); }

    static GameRecordDataManager& Store() { return GameRecordDataManager::Instance(); }

    /// Plays a match for each place; none is decided until `Decide`.
    void PlayOpenMatches(std::initializer_list<int> places) {
        for (const int place : places) {
            Finish(place, 3000);
            PlayToRoundOver();
            Tap("SubmitBtn");
            LeaveScoreboard();
        }
    }

    // Every match is due 3000 seconds after its own submission, so one shift of that length covers
    // them all. The records page stays open for the caller.
    void Decide() {
        ShiftClock(3000);
        OpenRecords();
    }

    void TapRow(std::size_t row) { Tap(FindAll(kRow).at(row).Require("Content/Btn")); }

    /// Opens a row's scoreboard, closes it, and answers whether the server had to be asked.
    bool LookAt(std::size_t row) {
        // Scoreboards are asked for over the path that also takes scores, so earlier submissions
        // must be forgotten before the count.
        network.ForgetRequests();
        TapRow(row);
        TapWhenReady("RoundCloseBtn");
        UntilGone("RoundScores");
        EXPECT_FALSE(Visible("ExpReward"));
        return network.Count(kScore) > 0;
    }

    void Reopen() {
        Quit();
        StartInLobby();
        OpenRecords();
    }
};

} // namespace

TEST_F(MatchRecords, APrizeIsClaimedByItsRowAndTheRestAllAtOnce) {
    PlayOpenMatches({1, 2, 5, 3});
    EXPECT_FALSE(Visible(kTabDot));
    Decide();
    EXPECT_EQ(LastReport().rewards, (Units{{"bonus_cash", 0}})) << "the lost match settles by itself";
    EXPECT_EQ(Store().GetCurData().size(), 3u);
    EXPECT_TRUE(Visible(kTabDot));

    // Three lost requests bring up the prompt, and for a single row its OK only closes it: the row
    // has to be tapped again. Third place pays 10, so 300 - 40 + 10 = 270.
    network.LoseRequests(kReport, 3);
    TapRow(0);
    TapWhenReady("CmnTipUI/OKBtn");
    EXPECT_EQ(Store().GetCurData().size(), 3u);
    TapRow(0);
    Until("DiamondFly");
    UntilGone("DiamondFly");
    EXPECT_EQ(Diamonds(), 270);

    // Here OK resumes the collecting by itself. The other two prizes are 30 + 15 = 45, and 270 +
    // 45 = 315.
    network.LoseRequests(kReport, 3);
    TapWhenReady("CollectAll/CollectBtn");
    TapWhenReady("CmnTipUI/OKBtn");
    EXPECT_THAT(Texts("AssetsRewardGet"), testing::Contains("45"));
    EXPECT_EQ(Diamonds(), 315);
    EXPECT_FALSE(Visible(kTabDot) || Visible("CollectAll"));

    Lines ranks;
    for (const Record& record : Store().GetComData()) ranks.push_back(record.pkResult);
    EXPECT_EQ(ranks, (Lines{"3", "5", "2", "1"})) << "newest first";
}

TEST_F(MatchRecords, ARejectionEndsCollectAllWithWhatWasClaimedShownAndTheRestStillThere) {
    PlayOpenMatches({1, 2});
    Decide();
    // The first claim is on its way while its reply is held, so the rejection meets the second.
    network.HoldReplies(kReport, 1);
    TapWhenReady("CollectAll/CollectBtn");
    network.Reject("report", 400, "Not now", 1);
    network.Release(kReport);
    TapWhenReady("CmnTipUI/OKBtn");
    EXPECT_THAT(Texts("AssetsRewardGet"), testing::Contains("30"));
    TapWhenReady("AssetsRewardGet/OKBtn");

    TapWhenReady("CollectAll/CollectBtn");
    Until([] { return Diamonds() == 325; });
}

TEST_F(MatchRecords, ARefreshInTheMiddleOfAReportListsNothingTwiceAndLosesNoPrize) {
    PlayOpenMatches({2});
    Finish(1, 600);
    PlayToRoundOver();
    // While the report hangs, the timed refresh lists the new match first; the submission must
    // then not add it again.
    network.HoldReplies(kReport);
    Tap("SubmitBtn");
    Until([] { return Store().GetCurData().size() == 2; }, 61);
    network.Release();
    Until("RoundScores");
    EXPECT_EQ(Store().GetCurData().size(), 2u);
    LeaveScoreboard();

    ShiftClock(600);
    OpenRecords();
    // The refresh now completes the match before its claim is answered. The prize must still
    // arrive, 300 - 20 + 30 = 310, and the undecided match keeps its row.
    network.HoldReplies(kReport);
    TapRow(0);
    Until([] { return Store().GetComData().size() == 1; }, 11);
    network.Release();
    Until("DiamondFly");
    EXPECT_EQ(FindAll(kRow).size(), 2u);
    EXPECT_EQ(Diamonds(), 310);
}

TEST_F(MatchRecords, TheListIsRefreshedOnlyForAnOpenMatchAndFasterOnItsPage) {
    const auto fetchesIn = [&](double seconds) {
        network.ForgetRequests();
        Wait(seconds);
        return network.Count(kList);
    };
    EXPECT_EQ(fetchesIn(70), 0);

    Finish(1, 3000);
    PlayToRoundOver();
    Tap("SubmitBtn");
    // Submitting fetches the list once. Later it is about once a minute in the lobby, 2 in 120
    // seconds, and every ten seconds on the records page, 6 in 60.
    EXPECT_EQ(fetchesIn(3.3), 1);
    LeaveScoreboard();
    EXPECT_EQ(fetchesIn(120), 2);
    StartRound({1});
    EXPECT_EQ(fetchesIn(70), 0);
    EndNow();
    Tap("SubmitBtn");
    LeaveScoreboard();
    OpenRecords();
    EXPECT_NEAR(fetchesIn(60), 6, 1);
}

TEST_F(MatchRecords, AScoreboardComesFromTheDeviceWhileThatAgreesWithItsRecord) {
    PlayOpenMatches({5});
    Reopen();
    EXPECT_FALSE(LookAt(0));

    ShiftClock(3000);
    Until("Result/Parent/RedTip", 11);
    EXPECT_TRUE(LookAt(0)) << "the match has been decided since";
    EXPECT_FALSE(LookAt(0));

    Preferences().SetString(Store().GetComData().at(0).pkSeqId, R"({"pkPlayerCount":5,"rankL)");
    Reopen();
    EXPECT_FALSE(Visible("Result/Parent/RedTip"));
    EXPECT_TRUE(LookAt(0));

    // The id is read now because the next list comes back empty. A match no longer listed loses
    // both its stored scoreboard and its mark as seen.
    const std::string seqId = Store().GetComData().at(0).pkSeqId;
    Spoil(kList, [](json& lists) { lists = {{"awardedList", nullptr}}; });
    Reopen();
    EXPECT_TRUE(Visible("Result/Empty"));
    EXPECT_FALSE(Preferences().Read(seqId));
    EXPECT_FALSE(Store().HasSeeDetail(seqId));
}

TEST_F(MatchRecords, ASequenceIdNeverTouchesOneOfTheGamesOwnKeys) {
    for (const char* key : {"talvyusertoken", "coin", "userhomeland", "LocalDetailDataSeqIds"}) {
        const auto before = Preferences().Read(key);
        MatchDetailCache cache;
        cache.LocalDetailDataAdd(key, {.pkPlayerCount = 5});
        EXPECT_EQ(Preferences().Read(key), before) << key;
    }

    const std::string token = Preferences().GetString("talvyusertoken");
    // Scoreboards of unlisted matches are deleted at a new start. A key of the game's own among
    // their ids must survive that.
    Preferences().SetString("LocalDetailDataSeqIds", R"(["talvyusertoken"])");
    Reopen();
    EXPECT_EQ(Preferences().GetString("talvyusertoken"), token);
}

TEST_F(MatchRecords, ARowShowsRankAgeFeeAndPrize) {
    const auto ago = [](int seconds) { return (std::int64_t{kStartSeconds} - seconds) * 1000; };
    const std::string splitFee = R"({"entryFee":[{"unit":"dollar","number":50},{"unit":"bonus_cash","number":100}]})";
    const int me = Self();
    // Fallbacks: the unreadable note leaves the fee to offer 1, which is 10; skin -7 takes the
    // first skin's title; another user's record gets no row; the unknown offer 404 shows "--" as
    // its fee.
    const MSGBingoGameRecordDatas lists{
        .notAwardedList = {{.pkScore = 1234, .skinId = -7, .pkSeqId = "a", .pkId = 1, .uid = me, .note = "{broken"},
                           {.pkSeqId = "somebody else's", .uid = me + 1}},
        .awardedList = {
            {.createTime = ago(0), .pkResult = "1", .pkId = 3, .rewards = {{"dollar", 500}}, .uid = me},
            {.createTime = ago(61), .pkResult = "4", .uid = me, .note = splitFee},
            {.createTime = ago(7200), .pkResult = "2", .pkId = 6, .rewards = {{"diamond", 1500}}, .uid = me},
            {.createTime = ago(86400), .createDate = "03/06/2025", .pkResult = "3", .pkId = 404, .uid = me}}};
    Spoil(
        kList, [&](json& data) { data = json::parse(ToJson(lists)); }, TestNetwork::kAlways);
    Reopen();

    const std::string title = "BAKERY MANIA";
    // Ranks 1 to 3 have no text, so those rows begin with the title. The fourth row's 1500 is its
    // prize, as entry by ad has no number.
    EXPECT_EQ(RowsOf(kRow), (Rows{{"--", title, "1234", "ongoing", "Entry", "10", "In progress"},
                                  {title, "0", "just now", "Entry", "1", "$5"},
                                  {"4", title, "0", "1 minute ago", "Entry", "1.5", "Next time!"},
                                  {title, "0", "2 hours ago", "Entry", "1500"},
                                  {title, "0", "03/06/2025", "Entry", "--", "Next time!"}}));
    EXPECT_TRUE(Visible("Reward/Cash/2") && Visible("Reward/Diamond/3") && Visible("Result/Entry/Ad"));
    EXPECT_EQ(Find("Result/Parent").SizeDelta().y, 820 + 1250);
    EXPECT_EQ(Find("CurTitle").Position().y, 1035 - 310);
    EXPECT_EQ(Find("ComTitle").Position().y, 1035 - 820);
}

TEST_F(MatchRecords, TheResultsPageRefreshesClaimsAndKeepsTwentyMatchesOnTheDevice) {
    PlayOpenMatches({2});
    // Fourth place earns nothing, so the 15 diamonds paid below, 290 + 15 = 305, show that the
    // server's rank replaced this one.
    const MSGPlayer me{.uid = Self(), .rank = 4};
    GameAllResultData ongoing{{{.gameId = 1,
                                .playerCount = 5,
                                .seqId = Store().GetCurData().at(0).pkSeqId,
                                .players = {me},
                                .endTimeSeconds = kStartSeconds}}};
    // Twenty is the limit: the claimed match goes in front and one of these has to drop out.
    GameAllResultData completed{std::vector(20, GameResultData{.playerCount = 1, .seqId = "old", .players = {me}})};
    Preferences().SetString("curresult", ToJson(ongoing));
    Preferences().SetString("comresult", ToJson(completed));
    ResultDataManager::Instance().Init();

    // Nothing in the game opens this page, so it gets a copy of the records page's layout.
    OpenRecords();
    const engine::Node records = Find("View/Result");
    const engine::Node root = records.Clone(records.Parent());
    // Both the records page and the rows copied from it match kRow, and TapRow must hit the new
    // page's own row.
    records.Hide();
    for (const engine::Node& row : FindAll(kRow)) row.Hide();
    PointTipItem tip;
    HallResultUICtrl page;
    page.Init(root, tip);
    page.Start();
    Wait(1);
    EXPECT_TRUE(Visible("Result/InProgress"));

    ShiftClock(3000);
    Until("Result/CollectText", 31);
    TapRow(0);
    Until("DiamondFly");
    EXPECT_EQ(Diamonds(), 305);
    const auto stored = FromJson<GameAllResultData>(Preferences().GetString("comresult")).value().data;
    ASSERT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.front().seqId, ongoing.data.front().seqId);
    EXPECT_EQ(Preferences().GetString("curresult"), R"({"data":[]})");
}
