/*
 * Checks the dealer alone over 300 rounds, then plays whole matches through the server: enter,
 * report the fee, submit a score, claim the prize. The tests choose the opponents when a ranking
 * matters, and they move the clock to let the slower ones finish. Money is in cents, and the
 * player starts with 1000 cash, 500 bonus cash, 300 diamonds and no experience. A report or score
 * that is sent again is answered as before and doesn't count twice.
 */
#include "localserver/ServerFixture.h"
#include "localserver/matches/Dealer.h"

#include <set>

namespace localserver {
namespace {

using testing::IsEmpty;
using LocalMatches = ServerFixture;

constexpr int kCashOffer = 3; // five players, $1 to enter, $2.50, $1.50 and $1 to win
constexpr int kDuel = 5;      // $3 to enter, $6 to win

TEST(LocalDealer, DealsValidLivelyRoundsThatEndAtOnceOrWithinMinutes) {
    Dealer dealer(42);
    int slow = 0;
    for (int number = 1; number <= 300; ++number) {
        const Deal deal = dealer.Next(number, 7);
        const std::set card(deal.card.begin(), deal.card.end());
        ASSERT_EQ(card.size(), 25U);
        // Rounding up gives a number's column from 1 to 5: 15 gives 29 / 15 = 1, and 16 gives 30 /
        // 15 = 2. The centre's -1 gives 13 / 15 = 0.
        for (int i = 0; i < 25; ++i) ASSERT_EQ((deal.card[i] + 14) / 15, i == 12 ? 0 : i / 5 + 1);
        ASSERT_EQ(deal.card[12], -1);
        ASSERT_EQ(std::set(deal.calls.begin(), deal.calls.end()).size(), 75U);
        ASSERT_GE(std::count_if(deal.calls.begin(), deal.calls.begin() + 19, [&](int n) { return card.contains(n); }),
                  10);

        std::set<std::string> names;
        int wait = 0;
        for (const Opponent& opponent : deal.opponents) {
            names.insert(opponent.name);
            wait = std::max(wait, opponent.finishesAfterSeconds);
            ASSERT_TRUE(opponent.score >= 4'000 && opponent.score <= 220'000) << opponent.score;
        }
        ASSERT_EQ(names.size(), 6U);
        ASSERT_LE(wait, 300);
        slow += wait > 0;
    }
    EXPECT_TRUE(slow > 90 && slow < 210) << slow;
    // This dealer has 300 rounds behind it, so matching a fresh one shows that a deal follows from
    // the seed and the two arguments, not from earlier deals.
    EXPECT_EQ(ToJson(dealer.Next(5, 5)), ToJson(Dealer(42).Next(5, 5)));
    EXPECT_NE(dealer.Next(5, 5).card, Dealer(43).Next(5, 5).card);
}

TEST_F(LocalMatches, AChosenDealIsDealtOnceAndCanBeFetchedAgainOnlyByItsPlayer) {
    const Deal chosen{Dealer(1).Next(1, 2).card, {3, 2, 1}};
    server->DealNext(chosen);
    const auto match = Fetch<MSGBingoData>("/v2/kestrova/pkDataV3", MSGBingoDataBody{.pkId = kDuel});
    EXPECT_EQ(match.bingoSourceNumbers, chosen.card);
    EXPECT_EQ(match.bingoCheckNumbers, chosen.calls);
    EXPECT_EQ(match.pkUserList.at(0).uid, common.uid);
    // Enter plants a deal that names no card, so the chosen card must not come up a second time.
    EXPECT_NE(Enter(kDuel).bingoSourceNumbers, chosen.card);

    const MSGBingoDataBody again{.pkId = kDuel, .pkSeqId = match.pkSeqId};
    EXPECT_EQ(ToJson(Fetch<MSGBingoData>("/v2/kestrova/pkDataV3", again)), ToJson(match));
    // Signing in replaces the credentials that Post sends, so the same request now comes from
    // another player.
    SignIn({.deviceId = "tablet"});
    EXPECT_NE(Post("/v2/kestrova/pkDataV3", again).code, 0);
}

TEST_F(LocalMatches, FeeScoreExperienceAndPrizeEachCountOnce) {
    auto match = Enter(kDuel, {{"Ann", 9000}});
    const std::string id = match.pkSeqId;
    EXPECT_FALSE(Report("entryFee", id, {{"dollar", -1}}));
    // The sum is the right -300, but a fee may not pay anything out.
    EXPECT_FALSE(Report("entryFee", id, {{"dollar", 100}, {"bonus_cash", -400}}));
    EXPECT_FALSE(Report("RoundReward", id, {{"experience", 20}}));
    // This match carries no game time, and its score of 1 isn't taken as the player's: the 9001
    // sent later still counts.
    const auto detail = [&] { return Submit({.msgGameData = {kDuel}, .pkSeqId = id}, 1); };
    EXPECT_EQ(detail().nowCompletedPKCount, 0);

    // The second pass repeats every report on a restarted server. The lower score must not replace
    // 9001, and the wallet must not move.
    for (const int score : {9001, 5}) {
        EXPECT_TRUE(Report("entryFee", id, {{"dollar", -100}, {"bonus_cash", -200}}));
        EXPECT_EQ(Submit(match, score).rankList.at(0).score, 9001);
        EXPECT_FALSE(Report("RoundReward", id, {{"dollar", 601}, {"experience", 20}}));
        EXPECT_FALSE(Report("RoundReward", id, {{"experience", 2000}}));
        EXPECT_TRUE(Report("RoundReward", id, {{"dollar", 600}, {"experience", 20}}));
        // 1000 - 100 + 600 cash, 500 - 200 bonus cash, and 20 experience.
        EXPECT_EQ(Wallet(), (Amounts{1500, 300, 300, 20}));
        Restart();
    }
    EXPECT_EQ(ToJson(detail()), ToJson(Submit(match, 7)));
    EXPECT_THAT(Records().notAwardedList, IsEmpty());
    EXPECT_EQ(Records().awardedList.at(0).pkResult, "1");
}

TEST_F(LocalMatches, AnOngoingMatchCompletesByTheClockAndKeepsItsPrizeUntilClaimed) {
    const auto match = Enter(kCashOffer, {{"A", 10}, {"B", 20}, {"C", 30, 60}, {"D", 9000, 200, 30}});
    EXPECT_EQ(match.pkUserList.size(), 4U);
    // The time spent playing doesn't count for the opponents: C's 60 and D's 200 seconds run from
    // the submission.
    now += 500'000;
    const auto result = Submit(match, 5000); // with no fee reported, as after the tutorial
    EXPECT_EQ(result.nowPKListCount, 4);
    EXPECT_EQ(result.nowCompletedPKCount, 3);
    EXPECT_THAT(result.rankList.at(0).rewards, IsEmpty());
    EXPECT_FALSE(Report("RoundReward", match.pkSeqId, {{"dollar", 250}}));

    now += 199'000;
    // An unknown session leaves no entry ahead of the match's, so the result is still the first.
    const MSGRefreshResultsBody refresh{.pkSessions = {{"unknown"}, {match.pkSeqId}}};
    const auto refreshed = Fetch<std::vector<MSGBingoResultData>>("/v2/kestrova/refreshPkResultV3", refresh).at(0);
    EXPECT_EQ(refreshed.nowCompletedPKCount, 4);
    EXPECT_TRUE(refreshed.rankList.at(4).playing);
    EXPECT_FALSE(Records().notAwardedList.at(0).completed);

    // Now 200 seconds have passed since the submission, and D's 9000 beats the player's 5000.
    // Second place pays 150.
    now += 1000;
    EXPECT_TRUE(Report("RoundReward", match.pkSeqId, {{"experience", 20}}));
    const auto record = Records().notAwardedList.at(0);
    EXPECT_TRUE(record.completed);
    EXPECT_EQ(record.pkResult, "2");
    EXPECT_TRUE(Report("RoundReward", match.pkSeqId, record.rewards));
    EXPECT_EQ(Wallet(), (Amounts{1150, 500, 300, 20}));
    // This is 300 seconds before the match was entered, yet a settled match stays completed.
    now -= 1'000'000;
    EXPECT_TRUE(Records().awardedList.at(0).completed);
}

TEST_F(LocalMatches, ALostMatchPaysNothingAndIsSettledByItsEmptyReport) {
    const auto match = Enter(kDuel, {{"Ann", 9000, 60}});
    Submit(match, 100);
    EXPECT_TRUE(Report("RoundReward", match.pkSeqId, {{"experience", 20}}));
    now += 60'000;
    EXPECT_FALSE(Report("RoundReward", match.pkSeqId, {{"dollar", 600}}));
    EXPECT_THAT(Records().awardedList, IsEmpty());
    // An amount of zero claims nothing, but it moves the lost match to the awarded ones.
    EXPECT_TRUE(Report("RoundReward", match.pkSeqId, {{"bonus_cash", 0}}));
    EXPECT_THAT(Records().awardedList.at(0).rewards, IsEmpty());
    EXPECT_EQ(Wallet().cash, 1000);
}

} // namespace
} // namespace localserver
