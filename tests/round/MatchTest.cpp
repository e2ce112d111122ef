/*
 * Takes a match from the wait for opponents through the round-over page and the scoreboard back to
 * the lobby. The tests set the opponents' scores and finishing times beforehand, and rewrite, lose
 * or reject replies to see what the player meets. Booking a result takes two steps, first the
 * score and then the reward report, and each can fail by itself. The scoreboard is also shown
 * directly from hand-made results, for layouts that are hard to reach by playing. Balances start
 * at 300 diamonds, less 10 for each round.
 */
#include "app/text/NumberExpand.h"
#include "engine/ui/Image.h"
#include "player/DataManager.h"
#include "round/MatchFixture.h"
#include "round/match/RoundScoresUICtrl.h"

using namespace game;
using testing::ElementsAre;

namespace {

class Match : public MatchFixture {
protected:
    // Skips the round and the server by handing a result to the scoreboard. That is one shared
    // instance, so CloseBoard comes before the next call.
    void ShowBoard(int places, std::vector<MSGPlayer> players) {
        RoundScoresUICtrl::Instance().Show(RoundScoresUICtrl::ScoreUIFrom::Result,
                                           MSGBingoResultData{.pkPlayerCount = places, .rankList = std::move(players)});
        Until([&] { return CanTap("RoundCloseBtn"); }, 10);
    }

    void CloseBoard() {
        Tap("RoundCloseBtn");
        UntilGone("RoundScores");
        EXPECT_TRUE(CanTap("GameItem/DiamondPlay"));
    }
};

} // namespace

TEST_F(Match, MorePlayersThanSpotsFillEachSpotOnceAndAloneTheWaitIsThreeSeconds) {
    StartInLobby();
    // Adds 29 guests, more than the eight spots can hold. The count stops at those eight and the
    // player, 9 of 40.
    Spoil("pkDataV3", [](json& match) {
        match["msgGameData"]["playerCount"] = 40;
        for (int uid = 1; uid < 30; ++uid) match["pkUserList"].push_back({{"uid", uid}, {"name", "Guest"}});
    });
    Tap("GameItem/DiamondPlay");
    Until("Matching");
    EXPECT_FALSE(Visible("Hall"));
    Until([] { return GameZone::Instance().Gameing; }, 4.3);
    EXPECT_EQ(TextOf("Matching/PlayerCount"), "9/40 Players");
    std::set<std::pair<float, float>> spots;
    for (const auto& player : Find("Matching/Parent").Children())
        spots.emplace(player.Position().x, player.Position().y);
    EXPECT_EQ(spots.size(), 8u);
    UntilGone("Matching", 0.6);

    Quit();
    StartInLobby();
    // Only the first user is kept, so nobody joins and the count stays at 1 of 5. The wait ends
    // after three seconds: still there at 2.9, gone by 3.6.
    Spoil("pkDataV3", [](json& match) { match["pkUserList"] = json::array({match["pkUserList"][0]}); });
    Tap("GameItem/DiamondPlay");
    Until("Matching");
    Wait(2.9);
    EXPECT_EQ(TextOf("Matching/PlayerCount"), "1/5 Players");
    EXPECT_FALSE(GameZone::Instance().Gameing);
    UntilGone("Matching", 0.7);
}

TEST_F(Match, AWinIsSubmittedAgainCollectedAndListedAndTheNextRoundStartsClean) {
    StartInLobby();
    Finish(1);
    StartRound({1, 2});
    DaubCalls({1, 2});
    EndNow();
    // A first round is its own average and best, so the score stands there three times and once
    // more as the gain.
    const std::string score = TextOf("FinalScore");
    EXPECT_THAT(Texts("RoundOver/Bottom"),
                ElementsAre("AVERAGE", "BEST TODAY", "ALL TIME", score, score, score, "+" + score, "NEW", "NEW"));

    // Both the score and the reward report are lost at first.
    network.LoseRequests(kScore, 1);
    // A lost score prompts at once, a report only after three losses, so two prompts follow. Only
    // the report's replies are lost, so the server has it before it is sent again, and the prize
    // must still count once: 300 - 10 + 30 = 320.
    network.LoseReplies(kReport, 3);
    Tap("SubmitBtn");
    for (int prompt = 0; prompt < 2; ++prompt) {
        Until("CmnTipUI");
        EXPECT_EQ(TextOf("CmnTipUI/BtnTitle"), "Re-Submit");
        TapWhenReady("CmnTipUI/OKBtn");
    }
    Until("RoundCollectBtn");
    EXPECT_EQ(LastReport().rewards, (Units{{"diamond", 30}, {"experience", 20}}));
    const Rows board = RowsOf("ScoreView/PlayScore");
    ASSERT_EQ(board.size(), 5u);
    EXPECT_THAT(board[0], ElementsAre(testing::_, score, "30"));
    EXPECT_EQ(board[1], (Lines{"Ann", "0", "15"}));
    EXPECT_EQ(board[4], (Lines{"5", "Di", "0"}));
    Until([&] { return CanTap("RoundCollectBtn"); });
    EXPECT_TRUE(Find("RoundCollectBtn").Get<engine::Image>()->GetSprite()) << "it looks the same on and off";
    LeaveScoreboard("RoundCollectBtn");
    EXPECT_EQ(TextOf("Top/Diamond"), "320");
    EXPECT_EQ(network.Count(kScore), 2) << "the countdown must not submit as well";

    OpenRecords();
    EXPECT_EQ(FindAll("Result/Template").size(), 1u);
    EXPECT_FALSE(Visible("Result/RedTip") || Visible("CollectAll"));
    Tap("Bottom/Game/Defult");

    Finish(5);
    StartRound({5});
    EXPECT_EQ(Undaubed().size(), 24u);
    EXPECT_EQ(TextOf("Game/Top/Score"), "0");
    EXPECT_FALSE(Visible("RoundOver") || Visible("RoundScores") || Visible("Hall"));
    EndNow();
    EXPECT_TRUE(Visible("RoundOver/Less"));
    EXPECT_FALSE(Visible("RoundOver/Add") || Visible("TodayNew") || Visible("AllTimeNew"));
    Tap("SubmitBtn");
    LeaveScoreboard();
    EXPECT_EQ(TextOf("Top/Diamond"), "310");

    Quit();
    StartInLobby();
    EXPECT_EQ(NumberExpand::ToScore(DataManager::Instance().BestScoreAll()), score);
}

TEST_F(Match, TheExperienceAfterALastPlaceClaimsNoWin) {
    StartInLobby();
    Finish(5);
    PlayToRoundOver();
    Tap("SubmitBtn");
    TapWhenReady("RoundCloseBtn");
    Until("ExpReward/OKBtn");
    EXPECT_THAT(Texts("ExpReward/Title"), ElementsAre("EXP", "You Earned", "20", "+"));
}

TEST_F(Match, AWorseScoreLowersTheAverageAndGoesByItselfTenSecondsLater) {
    // Four rounds average 2,500. A fifth with no points gives 10,000 / 5 = 2,000, which is 500
    // less, and leaves the best of 4,000 alone.
    save.allGameRound = 4;
    save.totalScore = 10000;
    save.bestScoreAll = 4000;
    StartInLobby();
    PlayToRoundOver();
    EXPECT_THAT(Texts("RoundOver/Bottom"),
                ElementsAre("AVERAGE", "BEST TODAY", "ALL TIME", "2,000", "0", "4,000", "-500"));
    Wait(9.8);
    EXPECT_EQ(TextOf("RoundOver/Time"), "0");
    EXPECT_EQ(network.Count(kScore), 0);
    Until("RoundScores", 0.4);
}

TEST_F(Match, AResultThatCannotBeBookedLeadsBackToTheLobby) {
    StartInLobby();
    Finish(1);
    // Each fault starts from the Submit button and must end in the lobby with the list fetched
    // once. A rejected score can be submitted again or left by a button; a rejected report and a
    // missing ranking lead out by themselves, the first after its prompt.
    const std::function<void()> faults[] = {
        [&] {
            network.Reject(kScore, 400, "Too late", 1);
            EXPECT_FALSE(Visible("LobbyBtn"));
            Tap("SubmitBtn");
            TapWhenReady("CmnTipUI/OKBtn");
            EXPECT_TRUE(CanTap("SubmitBtn"));
            Tap("LobbyBtn");
        },
        [&] {
            network.Reject(kReport, 400, "Not now", 1);
            Tap("SubmitBtn");
            TapWhenReady("CmnTipUI/OKBtn");
        },
        [&] {
            Spoil(kScore, [](json& result) { result["rankList"] = nullptr; });
            Tap("SubmitBtn");
        },
    };
    for (const auto& fault : faults) {
        PlayToRoundOver();
        network.ForgetRequests();
        fault();
        Wait(0.5);
        EXPECT_TRUE(CanTap("GameItem/DiamondPlay"));
        EXPECT_EQ(network.Count(kList), 1);
    }

    // The two scores that the server took have their prizes waiting.
    OpenRecords();
    EXPECT_EQ(FindAll("Result/CollectText").size(), 2u);
}

TEST_F(Match, AResultIsFinishedOnceEveryPlaceHasAFinishedPlayerThoughMoreAreListed) {
    StartInLobby();
    // Five places, and the server lists a sixth player who is still playing.
    const auto extraPlayer = [](json& result) {
        result["rankList"].push_back({{"name", "Eve"}, {"uid", 2000}, {"playing", true}});
        result["nowPKListCount"] = 6;
    };
    const struct {
        int lastOpponentSeconds;
        bool finished;
    } cases[] = {{0, true}, {600, false}};
    // In both cases six players are listed, one still playing. With Di finished too, five places
    // are filled and second place pays at once, 300 - 10 + 15 = 305. With Di 600 seconds away only
    // four are, so no prizes show and the next fee leaves 295.
    for (const auto& match : cases) {
        Finish(2, match.lastOpponentSeconds);
        PlayToRoundOver();
        Spoil(kScore, extraPlayer);
        Tap("SubmitBtn");
        Until("ScoreView/PlayScore");
        Wait(1.5);
        EXPECT_EQ(Visible("ResultTitle"), match.finished);
        EXPECT_EQ(Visible("WaitingTitle"), !match.finished);
        const Rows board = RowsOf("ScoreView/PlayScore");
        ASSERT_EQ(board.size(), 6u);
        EXPECT_EQ(board.back(), (Lines{"Eve", "Playing…"}));
        if (match.finished) {
            EXPECT_EQ(board[0], (Lines{"Ann", "9,000", "30"}));
            EXPECT_THAT(board[1], ElementsAre(testing::_, "0", "15"));
            Until([&] { return CanTap("RoundCollectBtn"); });
            EXPECT_FALSE(Visible("RoundCloseBtn"));
            LeaveScoreboard("RoundCollectBtn");
            EXPECT_EQ(TextOf("Top/Diamond"), "305");
        } else {
            EXPECT_EQ(board[0], (Lines{"Ann", "9,000"}));
            EXPECT_FALSE(Visible("ScoreView/Reward"));
            LeaveScoreboard();
            EXPECT_EQ(TextOf("Top/Diamond"), "295");
        }
    }
}

TEST_F(Match, TheBoardListsTheFinishedThenThePlayingThenTheOpenPlaces) {
    StartInLobby();
    // Ann comes first here but is still playing, so she goes below the two who have finished, who
    // are sorted by points; one of four places is open. Bob's prize stays hidden while the match
    // is undecided.
    ShowBoard(4, {{.name = "Ann", .uid = 1, .playing = true},
                  {.name = "Bob", .uid = 2, .score = 12345, .rewards = {{"dollar", 150}}},
                  {.name = "Me", .uid = Self(), .score = 7, .skinId = 99}});
    EXPECT_TRUE(Visible("WaitingTitle"));
    EXPECT_EQ(RowsOf("ScoreView/PlayScore"),
              (Rows{{"Bob", "12,345"}, {"Me", "7"}, {"Ann", "Playing…"}, {"Waiting for a player…"}}));
    EXPECT_TRUE(FindAll("ScoreView/PlayScore")[1].Require("Content/SelfBg").IsActive());
    EXPECT_FALSE(Visible("ScoreView/Third"));
    CloseBoard();

    // Both places are filled, so prizes show, 150 cents as $1.5; the ticket gives no text.
    ShowBoard(2, {{.name = "Me", .uid = Self(), .rewards = {{"dollar", 150}}},
                  {.name = "Bob", .uid = 2, .rewards = {{"ticket", 1}}}});
    EXPECT_TRUE(Visible("ResultTitle"));
    EXPECT_EQ(RowsOf("ScoreView/PlayScore"), (Rows{{"Me", "0", "$1.5"}, {"Bob", "0"}}));
    CloseBoard();

    // The board cannot make a row for each of INT_MAX places, and a listed player must show even
    // when the number is zero or negative.
    for (const int places : {INT_MAX, 0, INT_MIN}) {
        ShowBoard(places, {{.name = "Ann", .uid = 1}});
        EXPECT_EQ(RowsOf("ScoreView/PlayScore").at(0), (Lines{"Ann", "0"})) << places;
        CloseBoard();
    }
}
