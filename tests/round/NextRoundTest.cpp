/*
 * Plays two or three rounds in a row and looks in the later ones for traces of the earlier:
 * ratings, hints, a waiting wild ball, the multiplier and a skin's page. Each round has to be
 * submitted and its scoreboard left before the lobby can start another. Values in the save are set
 * before the lobby starts.
 */
#include "engine/animation/Animator.h"
#include "localserver/LocalServer.h"
#include "player/DataManager.h"
#include "round/GameManager.h"
#include "round/MatchFixture.h"

using testing::IsEmpty;

namespace {

/// The round's screens are reused, so each test plays on after a round that has left something behind.
class NextRound : public MatchFixture {
protected:
    void SetUp() override { Finish(5); }

    void SubmitAndLeave() {
        TapWhenReady("RoundOver/SubmitBtn");
        LeaveScoreboard();
    }

    // Strips the commas first, as stoi would read "2,000" as 2. It throws when the path shows no
    // digits.
    int NumberAt(std::string_view path) {
        std::string digits = TextOf(path);
        std::erase(digits, ',');
        return std::stoi(digits);
    }

    /// The numbers whose hint is playing.
    Numbers Hinted() {
        Numbers numbers;
        for (const engine::Node& cell : Find("MapBg").Require("Parent").Children()) {
            const engine::Node value = cell.Require("Value");
            if (value.IsVisible() && value.Get<engine::Animator>()->Enabled())
                numbers.push_back(std::stoi(value.Get<engine::Text>()->GetText()));
        }
        return numbers;
    }
};

TEST_F(NextRound, ShowsNothingOfADaubInTheLastMoment) {
    // The eighteen calls before 1 only use up the time. At 0:00 less than a second is left, and
    // after another 0.45 the round ends before the daub's effects do.
    const Numbers calls{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 1};
    StartInLobby();
    StartRound(calls);
    AwaitCall(1); // the last call, with about a second on the clock
    Until([&] { return TextOf("Top/Time") == "0:00"; }, 1);
    Wait(0.45);
    ASSERT_EQ(Hinted(), Numbers{1});
    Daub(1);
    ASSERT_TRUE(Visible("Top/Fantastic") || Visible("Top/Perfect"));
    Until("RoundOver", 0.6); // sooner than any of those has played out
    SubmitAndLeave();

    Server().DealNext({.card = PlainCard(), .opponents = opponents});
    Tap("GameItem/DiamondPlay");
    Until("Game/Contrast");
    EXPECT_EQ(Texts("Game/Top"), (Lines{"2:00", "", "0"})) << "the clock, its hundredths and the score";
    EXPECT_THAT(Texts("Game/Contrast"), IsEmpty());
    EXPECT_THAT(Hinted(), IsEmpty());
    AwaitPlay();
    EXPECT_FALSE(CanTap("FourSelectOne/GrayBg") || CanTap("SelfSelectOne/GrayBg"));
}

TEST_F(NextRound, DropsAWildBallThatWasWaitingAndFromTheFifthHintsOnlyMissedCalls) {
    // Makes these the fourth and fifth rounds. In the fourth a call is hinted at once; in the
    // fifth, 1 is hinted only by the time 3 is called.
    save.allGameRound = 3;
    StartInLobby();
    StartRound({1, 2, 3, 4});
    EXPECT_EQ(Hinted(), Numbers{1});
    AwaitCall(4);
    TapWhenReady("SelfSelectOne/GrayBg");
    EndNow();
    SubmitAndLeave();

    StartRound({1, 2, 3});
    EXPECT_THAT(Hinted(), IsEmpty());
    EXPECT_TRUE(Visible("ScoreMultiple") && !Visible("ToolMask"));
    // 65 has not been called, so only a wild ball left over from the first round could daub it.
    Daub(65);
    EXPECT_EQ(Undaubed().size(), 24u);
    AwaitCall(3);
    EXPECT_EQ(Hinted(), Numbers{1});
}

TEST_F(NextRound, CountsEachFullHouseBonusUpByTheMultiplier) {
    // Cells of -1 count as daubed, so 1, 2 and 3 finish the card. The first two charge the
    // multiplier to 2, which turns the bonus of 2000 into 4000, counted up through 3000.
    Numbers card(25, -1);
    std::ranges::copy(Numbers{1, 2, 3}, card.begin());
    StartInLobby();
    for (int round = 0; round < 2; ++round) {
        StartRound({1, 2, 3}, card);
        DaubCalls({1, 2});
        TapWhenReady("ScoreMultiple/GrayBg");
        DaubCalls({3});

        Until("FullFourceScore");
        const int before = NumberAt("Game/Top/Score");
        Until([&] { return NumberAt("FullFourceScore/Score") > 2000; });
        Wait(0.5);
        EXPECT_NEAR(NumberAt("FullFourceScore/Score"), 3000, 100) << "half way, in round " << round;
        Until("FullTimeScore");
        // Each second left is worth 1000, before the multiplier: 120 - 13.5 = 106.5.
        const int time = NumberAt("FullTimeScore/Score");
        EXPECT_NEAR(time, 106'500, 200); // the third call arrives after 13.5 s
        Until("RoundOver");
        EXPECT_EQ(NumberAt("FinalScore"), before + 2 * 2000 + 2 * time);
        TapWhenReady("RoundOver/SubmitBtn");
        LeaveScoreboard("RoundCollectBtn");
    }
}

TEST_F(NextRound, ASkinsPageShowsTwiceAndReplacesItsLastCopy) {
    save.skin = 6;
    // Showings are counted by skin number. Skin 6 lies past the end of this list, which grows with
    // zeros up to it and ends with 2; the 7 stays.
    save.skinHowPlays = "[0,7]";
    StartInLobby();
    for (int round = 0; round < 3; ++round) {
        Server().DealNext({.opponents = opponents});
        Tap("GameItem/DiamondPlay");
        Until("Game/Contrast");
        Wait(6); // longer than the count, which waits for the page
        ASSERT_EQ(Visible("SkinHowPlay"), round < 2);
        if (round < 2) {
            EXPECT_NE(game::GameManager::Instance().State(), game::GameManager::GameState::Gameing);
            EXPECT_EQ(Find("SkinHowPlay").Require("Content").ChildCount(), 1);
        }
        AwaitPlay();
        EndNow();
        SubmitAndLeave();
    }
    EXPECT_EQ(game::DataManager::Instance().SkinHowPlay(), "[0,7,0,0,0,0,2]");
}

} // namespace
