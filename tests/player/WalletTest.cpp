/*
 * Checks the sums behind experience, cash, coins, match offers and the cash history. The
 * experience tests work on plain values, while the others boot the game and use its shared
 * managers. Amounts of cash are whole cents, and the history turns them into text for display.
 */
#include "engine/outside/Preferences.h"
#include "player/CashRecordManager.h"
#include "player/GameDataListMananger.h"
#include "player/UserInfo.h"
#include "support/LinkTest.h"

using namespace game;
using testing::ElementsAre;
using testing::FieldsAre;

class WalletTest : public LinkTest {};

TEST(ExperienceDataTest, FollowsTheCurve) {
    // Levels 1 to 4 cost 200 each, so 800 reaches level 5, and the next ones cost 300: 2299 is 800
    // + 4 x 300 + 299, level 9. From level 30 at 17300 each costs 5000. Level 999 is the last, and
    // its bar stays full once 4867300 is reached.
    const std::tuple<int, int, float> cases[] = {{-5, 1, 0},       {199, 1, 0.995f},        {200, 2, 0},
                                                 {800, 5, 0},      {2299, 9, 299.0f / 300}, {17299, 29, 0.999f},
                                                 {17300, 30, 0},   {4862300, 999, 0},       {4867299, 999, 0.9998f},
                                                 {4867300, 999, 1}};
    for (const auto& [total, level, fill] : cases)
        EXPECT_THAT(ExperienceData::Calculation(total), FieldsAre(level, testing::FloatEq(fill))) << total;
    for (const auto& [level, cost] : {std::pair{4, 200}, {5, 300}, {30, 5000}, {1200, 5000}})
        EXPECT_EQ(ExperienceData::GetPercentLevelExp(level), cost);
}

TEST(ExperienceDataTest, OnlyAGainOfLevelsIsReportedAndOnlyOnce) {
    std::vector<std::pair<int, int>> reports;
    ExperienceData experience;
    experience.LevelUpCall = [&](int before, int after) { reports.emplace_back(before, after); };
    experience.Set(700);
    // From 700 to 1100 is level 4 to 6, reported as one step. Neither the Set before nor the loss
    // after it is reported.
    experience.Change(400);
    experience.Change(-400);
    EXPECT_THAT(reports, ElementsAre(std::pair{4, 6}));
}

TEST_F(WalletTest, BonusCashPaysFirst) {
    Boot();
    UserInfo& user = UserInfo::Instance();
    user.UpdateUserAssets(false, {{"bonus_cash", 100}});
    // The bonus of 100 is used up first and cash pays the other 200. The next call still finds the
    // full 100, so this works out the split without paying it.
    EXPECT_THAT(user.CashCost(300), FieldsAre(200, 100));
    EXPECT_THAT(user.CashCost(60), FieldsAre(0, 60));
}

TEST_F(WalletTest, CoinsWorkOnTheStoredBalanceFromTheFirstCall) {
    Boot();
    // A negative cost counts by its size, so this spends 50 and leaves 1950. That is why 1951 is
    // refused below.
    EXPECT_TRUE(UserInfo::Instance().CoinCost(-50));
    EXPECT_FALSE(UserInfo::Instance().CoinCost(1951));
    Boot();
    UserInfo::Instance().UserCoinChange(10, true);

    std::vector<float> heard;
    // A new listener hears the present balance at once, here 1950 + 10.
    UserInfo::Instance().RegisterCoinChange([&](float balance) { heard.push_back(balance); });
    // The balance stops at 0 instead of going negative. With false the change is not stored, so
    // the preference still holds 1960.
    UserInfo::Instance().UserCoinChange(-5000, false);
    EXPECT_THAT(heard, ElementsAre(1960, 0));
    EXPECT_EQ(Preferences().GetFloat("coin"), 1960);
}

TEST_F(WalletTest, TheTutorialTakesTheFirstOfTheCheapestDiamondMatches) {
    Boot();
    auto& offers = GameDataListMananger::Instance();
    // Match 4 is cheapest in diamonds but also asks for ads, so it does not count. Matches 5 and 6
    // tie at 20 and the earlier one wins.
    offers.Init({{.id = 1},
                 {.id = 2, .entryFee = {{"diamond", 50}}},
                 {.id = 3, .entryFee = {{"dollar", 1}}},
                 {.id = 4, .entryFee = {{"diamond", 5}, {"ads", 1}}},
                 {.id = 5, .entryFee = {{"diamond", 20}}},
                 {.id = 6, .entryFee = {{"diamond", 20}}}});
    EXPECT_EQ(offers.GetGuideData().value().id, 5);
    offers.Init({{.id = 1}, {.id = 2, .entryFee = {{"bonus_cash", 1}}}});
    EXPECT_FALSE(offers.GetGuideData());
}

TEST_F(WalletTest, TheCashHistoryJoinsTheServersRowsAndItsOwn) {
    Boot();
    auto& records = CashRecordManager::Instance();
    // The last income is the lowest 32-bit int, whose positive counterpart does not fit an int.
    // Its amount is shown with seven significant digits, so 21474836.48 appears as 21474840.
    network.Reply("cashList", Success(R"({"cashList":[{"type":"EntryFee","income":-250,"createTime":1709787849000},
        {"type":"DailyVipSigned_3","income":5},{"type":"LevelUp","income":-2147483648}]})"),
                  1);
    records.Init({});
    Settle();
    int changes = 0;
    records.RegisterValueChangeCall([&] { ++changes; }, false);
    // Nothing was won, so this adds no row and reports no change.
    records.AddRecord("You Win", 0, 0);
    // Gives two rows, one per kind of cash, but a single report. New rows go in front, the second
    // amount first.
    records.AddRecord("You Win", 150, 50);

    const auto any = testing::_;
    EXPECT_THAT(records.GetData(),
                ElementsAre(FieldsAre("You Win", "2025-03-07 12:00:00", "+$0.5"), FieldsAre("You Win", any, "+$1.5"),
                            FieldsAre("Entry Fee", "2024-03-07 05:04:09", "-$2.5"),
                            FieldsAre("Daily Vip", any, "$0.05"), FieldsAre("LevelUp", any, "-$21474840")));
    EXPECT_EQ(changes, 1);

    // The list keeps 30 rows with the newest first. After 31 withdrawals the one of 1 cent has
    // dropped out, so the last row shows 2 cents.
    for (int cents = 1; cents <= 31; ++cents) records.AddWithdrawRecord(cents);
    EXPECT_EQ(records.GetData().size(), 30U);
    EXPECT_EQ(records.GetData().back().Value, "-$0.02");

    bool answered = false;
    // A failed request still calls back, and it leaves the list empty.
    network.Reject("cashList", 7);
    records.Init([&] { answered = true; });
    Settle();
    EXPECT_TRUE(answered && records.GetData().empty());
}
