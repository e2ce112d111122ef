/*
 * Plays single rounds with the calls fixed in advance, and works through scoring, the multiplier,
 * the two tools, the clock and the ways a round can end. Points are read from a daub's pop-up,
 * from the settled score or from the body sent to the server. They fall with time, so the order
 * and length of AwaitCall, Wait and Daub decide the expected numbers. The pattern rules and the
 * skins' fallbacks are tried without a round.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "round/GameManager.h"
#include "round/card/BingoRulesCtrl.h"
#include "round/skins/BingoSkinManager.h"
#include "server/records/Json.h"
#include "server/records/RequestRecords.h"
#include "support/PlayerTest.h"

using game::GameManager;
using testing::ElementsAre;
using State = GameManager::GameState;

namespace {

/// Scores are worked out by hand: a daub is worth 1000 at once, and a point less for each 6 ms of the call gone.
class Round : public PlayerTest {
protected:
    /// A tap takes a few frames to land.
    static constexpr int kSlack = 15;

    void SetUp() override { StartInLobby(); }

    static State Now() { return GameManager::Instance().State(); }

    /// What the daub's pop-up says that it scored.
    int DaubFor(int number) {
        Daub(number);
        return std::stoi(Texts("SingleScore/Parent").back());
    }

    int WildBallFor(int number, double after = 0) {
        TapWhenReady("SelfSelectOne/GrayBg", 2);
        Wait(after);
        return DaubFor(number);
    }

    /// Picks the highest number on offer, and returns it.
    int PickGoldenBall() {
        TapWhenReady("FourSelectOne/GrayBg", 2);
        Wait(0.5);
        const auto balls = Find("GoldenBall/Content").Children();
        const auto offer = Texts("GoldenBall/Content");
        const auto highest =
            std::ranges::max_element(offer, {}, [](const std::string& text) { return std::stoi(text); });
        Tap(balls[highest - offer.begin()].Find("Bg"));
        return std::stoi(*highest);
    }

    // Does more than look: a ready multiplier is raised, which changes what the daubs after it
    // pay.
    void ExpectToRaise(bool ready) {
        Wait(0.25);
        ASSERT_EQ(CanTap("ScoreMultiple/GrayBg"), ready);
        if (ready) Tap("ScoreMultiple/GrayBg");
    }

    // Taps nothing, but waits for the score to be submitted by itself and reads what the server
    // was sent.
    int SubmittedScore() {
        Until([&] { return network.Count("pkResultV3") > 0; }, 60);
        return game::FromJson<game::MSGBingoSubmitBody>(network.LastBody("pkResultV3"))->score;
    }
};

TEST_F(Round, ADaubScoresByItsTiming) {
    // After 1.2 s, 1200 / 6 = 200 points are gone and 800 are left. The slack of 15 points amounts
    // to 90 ms.
    StartRound({1, 17, 34, 47, 63});
    const struct {
        int number;
        double after;
        int points;
        std::string rating;
    } daubs[] = {{1, 0, 1000, "Fantastic"},
                 {17, 1.2, 800, "Perfect"},
                 {34, 2.4, 600, "Great"},
                 {47, 4.2, 300, "Good"},
                 {63, 5.4, 100, "Right"}};

    int total = 0;
    for (const auto& daub : daubs) {
        AwaitCall(daub.number);
        Wait(daub.after);
        const int points = DaubFor(daub.number);
        EXPECT_NEAR(points, daub.points, kSlack);
        EXPECT_TRUE(Visible("Top/" + daub.rating)) << daub.rating;
        total += points;
    }
    EXPECT_EQ(SettledScore(), total);
}

TEST_F(Round, OnlyTheLastFiveCallsCanBeDaubedAndOlderOnesScoreATenth) {
    StartRound({1, 17, 70, 71, 72, 73});
    Daub(17);
    EXPECT_TRUE(Visible("MapBg/Error"));

    // Of the six calls the last five are 17 to 73. So 1 has lapsed, while 17, no longer the
    // newest, still pays 100.
    AwaitCall(73);
    Daub(1);
    EXPECT_EQ(DaubFor(17), 100);
    EXPECT_EQ(SettledScore(), 100);
    EXPECT_EQ(Undaubed().size(), 23u);
}

TEST_F(Round, EachScorePopUpGoesInByTheScoreAndTheRestMakeRoomAsTheRatingsTakeTurns) {
    StartRound({1, 2, 17});
    AwaitCall(17);
    Daub(17);
    EXPECT_TRUE(Visible("Top/Fantastic"));
    Daub(2);
    Daub(1);
    EXPECT_TRUE(Visible("Top/Right"));
    EXPECT_FALSE(Visible("Top/Fantastic")) << "one rating at a time, as they share a place";

    Wait(0.2);
    using Popup = std::pair<std::string, float>;
    std::vector<Popup> popups;
    for (const engine::Node& popup : Find("SingleScore/Parent").Children())
        if (popup.IsActive()) popups.emplace_back(popup.Get<engine::Text>()->GetText(), popup.Position().x);
    ASSERT_EQ(popups.size(), 3u);
    // Each newer pop-up moves the older ones 250 to the left. The first is compared by place
    // alone, as its points depend on the tap's timing.
    EXPECT_EQ(popups[0].second, -500) << popups[0].first;
    EXPECT_EQ(popups[1], Popup("+100", -250));
    EXPECT_EQ(popups[2], Popup("+100", 0));
}

TEST_F(Round, TheMultiplierTakesTwoThreeFourAndSevenDaubsAndLapsesWithItsChargeKept) {
    StartRound({1, 2, 3, 4, 16, 17, 18, 19, 31, 32, 70, 34});
    AwaitCall(16);
    const auto expect = [&](int points, int wanted, bool raises) {
        // Whole-number division: 3000 allows 45 points either way, while 100 and 200 allow none,
        // as older calls pay a fixed tenth.
        EXPECT_NEAR(points, wanted, wanted / 1000 * kSlack);
        ExpectToRaise(raises);
    };
    const auto callFor = [&](int number) {
        AwaitCall(number);
        return DaubFor(number);
    };

    // The first raise comes after two daubs, 16 and 1. The next takes three at double, then four
    // at triple and seven at four times, after which 34 pays five times. Daubs made with a tool
    // count too.
    expect(DaubFor(16), 1000, false);
    expect(DaubFor(1), 100, true);

    expect(DaubFor(2), 200, false);
    expect(DaubFor(3), 200, false);
    expect(DaubFor(4), 200, true);

    expect(WildBallFor(46), 3000, false);
    expect(DaubFor(PickGoldenBall()), 3000, false);
    expect(callFor(17), 3000, false);
    expect(callFor(18), 3000, true);

    expect(callFor(19), 4000, false);
    expect(DaubFor(PickGoldenBall()), 4000, false);
    expect(callFor(31), 4000, false);
    expect(WildBallFor(5), 4000, false);
    expect(callFor(32), 4000, false);
    // The first column's bingo has charged both tools again.
    expect(DaubFor(PickGoldenBall()), 4000, false);
    AwaitCall(70);
    expect(WildBallFor(35), 4000, true);

    expect(callFor(34), 5000, false);
    UntilGone("MultipleFontShow/Show", 11);
    // Only 34 has been daubed since the last raise, and its charge outlives the lapse. The next
    // daub pays a plain 1000 again.
    EXPECT_FLOAT_EQ(Find("2Gray").Require<engine::Image>("Progress")->FillAmount(), 0.15f);
    EXPECT_NEAR(DaubFor(PickGoldenBall()), 1000, kSlack);
}

TEST_F(Round, TheToolsHoldTheClockAndScoreByTheirOwnFiveSeconds) {
    StartRound({70, 71, 72, 73});
    AwaitCall(71);
    EXPECT_FALSE(CanTap("FourSelectOne/GrayBg"));
    AwaitCall(72);
    const int chosen = PickGoldenBall();
    const std::string clock = TextOf("Top/Time");
    EXPECT_EQ(TextOf("SelectShow"), std::to_string(chosen));
    Daub(1);
    EXPECT_TRUE(Visible("MapBg/Error"));
    // A tool's ball loses a point each 5 ms, so about 2.5 s leave 500, and the wild ball's 1 s
    // below leaves 800.
    Wait(2.4);
    EXPECT_EQ(TextOf("Top/Time"), clock);
    EXPECT_NEAR(DaubFor(chosen), 500, 2 * kSlack);

    EXPECT_FALSE(CanTap("SelfSelectOne/GrayBg"));
    AwaitCall(73);
    EXPECT_NEAR(WildBallFor(1, 1), 800, kSlack);
    EXPECT_EQ(audio.Count("tool_btn_can_use"), 3) << "both tools and the multiplier, two of them at exactly 100";
}

TEST_F(Round, AToolThatIsNotUsedInTimeIsSpent) {
    StartRound({70, 71, 72, 73});
    AwaitCall(73);
    TapWhenReady("FourSelectOne/GrayBg");
    // The golden ball's offer lasts ten seconds and the wild ball waits five. Letting either run
    // out uses up the tool without a score, and the calls go on.
    Wait(9.5);
    EXPECT_EQ(TextOf("GoldenBall/Time"), "0");
    UntilGone("GoldenBall", 1);
    EXPECT_FALSE(CanTap("FourSelectOne/GrayBg"));

    Tap("SelfSelectOne/GrayBg");
    UntilGone("ToolMask", 5.1);
    Daub(1);
    EXPECT_EQ(SettledScore(), 0);
    AwaitCall(75);
}

TEST_F(Round, OneDaubPaysEachPatternThatItCompletes) {
    StartRound({2, 3, 4, 5, 16, 31, 46, 61, 1});
    DaubCalls({2, 3, 4, 5, 16, 31, 46, 61});
    const int before = SettledScore();
    // Number 1 is where the line of 2 to 5 meets the line of 16 to 61, so it completes both, at
    // 1200 each.
    AwaitCall(1);
    const int daub = DaubFor(1);
    Until("Top/Bingo", 0.4);
    EXPECT_TRUE(Visible("Top/Fantastic")) << "a bingo leaves the daub's own rating showing";
    Wait(1);
    EXPECT_EQ(SettledScore(), before + daub + 2 * 1200);
    EXPECT_EQ(audio.Count("bingo"), 2);
}

TEST_F(Round, TheClockRunsOutAfterTwoMinutesOfPlayNotCountingAPause) {
    StartRound({1});
    const int points = DaubFor(1);
    Tap("Top/Pause");
    Wait(20);
    EXPECT_EQ(TextOf("Top/Time"), "1:59");
    Tap("GamePause/Resume");

    // The twenty seconds of pause do not count: 118 more keep the play under 120, and the last 2
    // go past it.
    Wait(118);
    EXPECT_EQ(Now(), State::Gameing);
    EXPECT_EQ(audio.Count("bgm_game_fast"), 1);
    Wait(2);
    EXPECT_EQ(Now(), State::End);
    EXPECT_EQ(device.vibrations.size(), 5u);
    EXPECT_EQ(SubmittedScore(), points);
}

TEST_F(Round, QuittingKeepsTheScoreAndALateTapCountsForNothing) {
    StartRound({1, 2});
    const int points = DaubFor(1);
    AwaitCall(2);
    Tap("Top/Pause");
    TapWhenReady("EndNow");
    TapWhenReady("GameEndResure/Resume");
    TapWhenReady("EndNow");
    TapWhenReady("GameEndResure/Quit");
    EXPECT_FALSE(Visible("GamePause"));

    Wait(1);
    // Hands over a tap directly, after the end. 2 has been called and is not daubed, so during
    // play it would have scored.
    GameManager::Instance().OutClickBlock(2);
    EXPECT_EQ(Undaubed().size(), 23u);
    EXPECT_EQ(SubmittedScore(), points);
}

TEST_F(Round, TheDeadlineEndsAPausedRoundWithNoScore) {
    StartRound({1});
    Daub(1);
    Tap("Top/Pause");
    // TimeTotal gives the limit in minutes, and a minute on top puts the clock past it. The pause
    // does not hold off this deadline.
    ShiftClock(std::stoi(TextOf("TimeTotal")) * 60 + 60);
    Until("BigMsgTipUI", 1.1);
    EXPECT_EQ(TextOf("BigMsgTipUI/Msg"), "Game timeout, the score will be 0 points");
    EXPECT_FALSE(Visible("GamePause"));
    EXPECT_EQ(SubmittedScore(), 0);
}

TEST_F(Round, TheFinaleStartsOnceAfterTheLastDaubsBingosAndPaysItsBonus) {
    // Two numbers are left. The first one's only bingo runs dry between the second's daub and its check.
    Numbers card(25, -1);
    // Daubing 2 completes one pattern and daubing 3 two. Patterns already full in the dealt card
    // pay nothing, so just three bingos of 1200 are added.
    card[1] = 2;
    card[2] = 3;
    StartRound({2, 3}, card);
    AwaitCall(3);
    int total = DaubFor(2);
    Wait(0.6);
    total += DaubFor(3);
    const std::string clock = TextOf("Top/Time");
    ASSERT_EQ(clock, "1:52");

    Until("UI/FullHouse", 3);
    EXPECT_EQ(audio.Count("bingo"), 3);
    Until("FullTimeScore", 10);
    EXPECT_EQ(TextOf("FullFourceScore/Score"), "2,000");
    std::string timeBonus = TextOf("FullTimeScore/Score");
    std::erase(timeBonus, ',');
    EXPECT_NEAR(std::stoi(timeBonus), 112'400, 150);

    EXPECT_EQ(SubmittedScore(), total + 3 * 1200 + 2000 + std::stoi(timeBonus));
    EXPECT_EQ(audio.Count("font_fullhouse"), 1);
}

TEST(BingoRules, AFullCardPaysThirteenPatternsOnceEachInOrder) {
    game::BingoRulesCtrl rules;
    for (int i = 0; i < 25; ++i) rules.AddSelect(game::grid::CellAt(i));

    std::vector<game::Cell> secondCells;
    // The second cell tells the patterns apart: the middle line each way, both diagonals and the
    // four corners. The other lines make 4 + 4 = 8, and these five are not paid again when the
    // loop below returns to the centre.
    for (const auto& pattern : rules.CheckBingo(2, 2)) secondCells.push_back(pattern[1]);
    using game::Cell;
    EXPECT_THAT(secondCells, ElementsAre(Cell(1, 2), Cell(2, 1), Cell(1, 1), Cell(3, 1), Cell(4, 0)));

    std::size_t others = 0;
    for (int i = 0; i < 25; ++i) others += rules.CheckBingo(i % 5, i / 5).size();
    EXPECT_EQ(others, 8u);
}

using Skins = PlayerTest;

TEST_F(Skins, AnUnknownSkinCountsAsTheFirstAndLevelsUnlockTheRest) {
    save.skin = 99;
    StartInLobby();
    const auto& skins = game::BingoSkinManager::Instance();
    EXPECT_EQ(skins.GetABName(), "skin0");
    EXPECT_EQ(skins.GetSkinTitle(-3, false), "Bakery Mania");
    // An index of -1 means that no skin unlocks between the two levels.
    for (const auto [from, to, skin] : {std::array{0, 0, -1}, {0, 2, 1}, {1, 5, 2}, {5, 9, -1}, {9, 30, 7}})
        EXPECT_EQ(skins.GetUnlockSkinIdx(from, to), skin) << from << " to " << to;
}

} // namespace
