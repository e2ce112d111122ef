/*
 * Checks what the server lets into and out of the wallet: match fees and prizes, reported rewards
 * and withdrawals. A report is applied as a whole or refused as a whole. A withdrawal takes two
 * steps: a redeem report sets cash aside, then the withdrawal request either uses it up or returns
 * it.
 */
#include "localserver/ServerFixture.h"

#include <climits>

namespace localserver {
namespace {

using testing::ElementsAre;
using LocalMoney = ServerFixture;

TEST_F(LocalMoney, ANewPlayerCanAffordSeveralOfEveryMatch) {
    const Amounts wallet = Wallet();
    const auto shelves = BaseData().advancedGameData.value();
    ASSERT_GE(shelves.msg_game_datas.size(), 6U);
    for (const MSGGameData& offer : shelves.msg_game_datas) {
        const Amounts fee = Amounts::Sum(offer.entryFee);
        // Bonus cash helps to pay a dollar fee: four duels cost 1200, more than the 1000 in cash
        // but within the 1500 of both.
        EXPECT_LE(fee.cash * 4, wallet.cash + wallet.bonusCash) << offer.id;
        EXPECT_LE(fee.diamonds * 4, wallet.diamonds) << offer.id;
        const auto match = Enter(offer.id, {{"Ann", 1}});
        EXPECT_EQ(Submit(match, 999'999).rankList.at(0).rewards, offer.rewardDatas.at(0).rewards) << offer.id;
    }
}

TEST_F(LocalMoney, RewardsAreCreditedWholeOrNotAtAll) {
    for (int post = 0; post < 2; ++post) // an order counts once
        EXPECT_TRUE(Report("DailyVipSigned_3", "order", {{"dollar", 100}, {"diamond", 20}}));
    EXPECT_TRUE(Report("store_specialOffer", "", {{"bonus_cash", 5}}));
    EXPECT_TRUE(Report("dailySign", "", {{"experience", 45}}));
    EXPECT_EQ(Wallet(), (Amounts{1100, 505, 320, 45}));
    std::vector<int> incomes;
    for (const auto& row : Fetch<MSGBingoCashRecordDatas>("/v2/kestrova/cashList").cashList)
        incomes.push_back(row.income);
    // The newest row comes first, and the two starting sums have rows of their own. Diamonds and
    // experience add none.
    EXPECT_THAT(incomes, ElementsAre(5, 100, 500, 1000));

    const std::string before = Everything();
    // The dollar alone would be fine, but 320 diamonds and INT_MAX more exceed an int, so neither
    // is credited.
    EXPECT_FALSE(Report("challenge", "", {{"dollar", 1}, {"diamond", INT_MAX}}));
    // In 32 bits this sum would wrap around to 1 and look like a modest reward.
    EXPECT_FALSE(Report("challenge", "", {{"diamond", INT_MAX}, {"diamond", INT_MAX}, {"diamond", 3}}));
    EXPECT_FALSE(Report("challenge", "", {{"dollar", -1}}));
    EXPECT_FALSE(Report("challenge", "", {{"gold", 1}}));
    EXPECT_FALSE(Report("jackpot", "", {{"dollar", 1}}));
    // One cent more than the cash; the 505 of bonus cash can't make up for it.
    EXPECT_FALSE(Report("redeem", "", {{"dollar", -1101}}));
    EXPECT_FALSE(Report("redeem", "", {{"dollar", INT_MIN}}));
    EXPECT_FALSE(Report("redeem", "", {{"bonus_cash", -100}}));
    EXPECT_EQ(Everything(), before);
}

TEST_F(LocalMoney, AWithdrawalIsAcceptedOnceAndARefusedOneIsGivenBack) {
    const auto withdraw = [&](int amount, const char* email = " a@b.co") {
        return Post("/v2/redeem/withdrawal", MSGRedeemBody{.amount = amount, .email = email}).code == 0;
    };
    EXPECT_FALSE(withdraw(50));
    for (const auto& [amount, email] : {std::pair{-50, "a@b.co"}, {0, "a@b.co"}, {201, "a@b.co"}, {50, "nobody"}}) {
        ASSERT_TRUE(Report("redeem", "", {{"dollar", -200}}));
        EXPECT_EQ(Wallet().cash, 800);
        EXPECT_FALSE(withdraw(amount, email));
        // The first refusal has given the 200 back, so a second one must not give them again.
        EXPECT_FALSE(withdraw(amount, email));
        EXPECT_EQ(Wallet().cash, 1000);
    }
    ASSERT_TRUE(Report("redeem", "", {{"dollar", -1000}}));
    EXPECT_TRUE(withdraw(850));
    EXPECT_FALSE(withdraw(850));
    // Once a withdrawal is accepted, neither the 150 above its amount nor a repeated request
    // brings cash back.
    EXPECT_EQ(Wallet().cash, 0);
}

} // namespace
} // namespace localserver
