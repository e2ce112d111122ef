/*
 * Covers the store's free diamonds and deposits, and the sequences of offers that pop up at login
 * or when funds run out. WalkPopups drives such a sequence to its end and returns the names in the
 * order seen, so a test can compare a whole run at once. Purchases go through the TestPurchase
 * sheet and are then credited by a report to the server. Several tests reject, hold or omit one of
 * these steps, or quit in between, to check that nothing is lost or credited twice.
 */
#include "StoreFixture.h"
#include "app/GameZone.h"
#include "lobby/store/GameAutoPopModule.h"
#include "player/CashRecordManager.h"

using namespace game;
using testing::Contains;

class StoreTest : public StoreFixture {
protected:
    /// Leaves each pop-up of a sequence the way a player would, buying in the one named, and lists them.
    Lines WalkPopups(const GameAutoPopItem& run, const std::string& buyIn = {}) {
        Lines seen;
        // The run is watched by reference and ends when the game says so. If it is still going but
        // no known pop-up shows, the result is "stuck", which fails the comparison where the loop
        // might otherwise never end.
        while (run.IsPoping()) {
            const Lines all{"DailyVipStore",    "LastChanceOffer", "DailySign",  "SpecialOffer",
                            "TimeSpecialOffer", "StarterPacker",   "WelcomeBack"};
            const auto open = std::ranges::find_if(all, [&](const auto& name) { return Visible("Pop/" + name); });
            if (open == all.end()) return {"stuck"};
            const std::string name = seen.emplace_back(*open);
            // The sign-in and the welcome have only their own button here, so buyIn has an effect
            // just for the offers.
            const char* button = name == "DailySign"     ? "/Btn"
                                 : name == "WelcomeBack" ? "/OKBtn"
                                 : name == buyIn         ? "/PurchaseBtn"
                                                         : "/CloseBtn";
            TapWhenReady("Pop/" + name + button);
            if (name == buyIn) TapWhenReady("TestPurchase/BuyBtn");
            UntilGone("Pop/" + name);
            // Lets a bought or collected reward finish flying, and leaves the next pop-up time to
            // open before the loop looks again.
            Settle();
        }
        return seen;
    }

    static GameAutoPopItem& Login() { return GameAutoPopModule::Instance().loginItem; }
};

TEST_F(StoreTest, ADaysDiamondsFallFromThirtyToTen) {
    StartInLobby();
    OpenStore();
    // The first claim fails, and the loop then expects the same free 10 again: a rejected claim
    // must not use up the day's free one.
    network.Reject(kReport, 500, "No", 1);
    Tap("Parent/Diamond");
    Dismiss();

    for (const int amount : {10, 30, 25, 20, 15, 10, 10}) {
        const int before = User().Diamond();
        // True only in the first pass, as the balance rises from 300 to 310, 340, 365 and so on.
        // The later claims are paid for with an advert.
        const bool free = before == 300;
        EXPECT_EQ(TextOf("Parent/Diamond/Count"), std::to_string(amount));
        EXPECT_EQ(Visible("Parent/Diamond/CollectTitle"), free);
        TapWhenReady("Parent/Diamond");
        if (!free) {
            Wait(5.2);
            Tap("SampleAdvert/CloseBtn");
        }
        Settle();
        EXPECT_EQ(User().Diamond(), before + amount);
    }
}

TEST_F(StoreTest, AClaimAnsweredAfterMidnightLeavesTheNewDaysOpen) {
    StartInLobby();
    OpenStore();
    network.HoldReplies(kReport);
    Tap("Parent/Diamond");
    PassMidnight();
    network.Release();
    Settle();
    // The late reply still pays yesterday's 10, but it must not mark the new day's free claim as
    // taken.
    EXPECT_EQ(User().Diamond(), 310);
    EXPECT_EQ(Texts("Parent/Diamond"), (Lines{"10", "Free Diamonds", "Collect"}));
}

TEST_F(StoreTest, ADepositIsPaidOnceAndCreditedOnce) {
    StartInLobby();
    OpenStore();
    EXPECT_EQ(Texts("Parent/Cash1"), (Lines{"$10", "$1", "50", "$9.99"}));
    EXPECT_TRUE(Visible("Cash3/Tip"));

    Tap("Parent/Cash1");
    TapWhenReady("TestPurchase/CloseBtn");
    Wait(0.5);
    // Closing the sheet without buying must neither report anything nor mark the player as a
    // buyer.
    EXPECT_EQ(network.Count(kReport), 0);
    EXPECT_FALSE(Saved().UserPurchased());

    // Here the payment succeeds and only the crediting fails. The next tap has to finish the
    // purchase already paid for.
    network.Reject(kReport, 500, "No", 1);
    Tap("Parent/Cash1");
    TapWhenReady("TestPurchase/BuyBtn");
    Dismiss();
    TapWhenReady("Parent/Cash1"); // no second sheet
    Settle();
    EXPECT_EQ(LastReport().type, "store_cash");
    // Credited once: 300 + 50 diamonds, and $15 + $10 + $1 in cash.
    EXPECT_EQ(Texts("Common/Top"), (Lines{"0%", "1", "350", "$26"}));
    EXPECT_EQ(CashRecordManager::Instance().GetData().front().From, "Store");

    Tap("Parent/Cash1");
    Until("TestPurchase");
    // Quitting with a sheet open must not disturb what was saved about the earlier purchase.
    ComeBack(0);
    EXPECT_TRUE(Saved().UserPurchased());
}

TEST_F(StoreTest, WithoutTheSandboxNothingCanBeBought) {
    options.sandbox = false;
    StartInLobby();
    Tap("Top/StarterPack");
    TapWhenReady("StarterPacker/PurchaseBtn");
    Wait(0.5);
    EXPECT_THAT(Texts("Tip"), Contains("Purchases aren't available right now."));
    EXPECT_EQ(network.Count(kReport), 0);
    EXPECT_FALSE(Saved().UserPurchased());
}

TEST_F(StoreTest, ThePopupsComeInOrderAndAPurchaseEndsTheSelling) {
    StartInMainScene();
    EXPECT_EQ(WalkPopups(Login()), (Lines{"DailyVipStore", "LastChanceOffer", "DailySign", "SpecialOffer",
                                          "TimeSpecialOffer", "StarterPacker"}));

    ComeBack(2);
    // Buying here cuts the run short: the three offers that closed the first run no longer come,
    // while the sign-in and the greeting after two days away still do.
    EXPECT_EQ(WalkPopups(Login(), "LastChanceOffer"),
              (Lines{"DailyVipStore", "LastChanceOffer", "DailySign", "WelcomeBack"}));
    EXPECT_EQ(User().Cash_T(), 1500);
    EXPECT_FALSE(Visible("Top/LastChanceOffer"));

    ComeBack(0);
    // On the same day the sign-in and the greeting don't return, and the offer already bought
    // stays away, but the others are back.
    EXPECT_EQ(WalkPopups(Login()), (Lines{"DailyVipStore", "SpecialOffer", "TimeSpecialOffer", "StarterPacker"}));

    GameAutoPopModule::Instance().OutOfAssetsPopLauncher({});
    EXPECT_EQ(WalkPopups(GameAutoPopModule::Instance().outOfAssetsItem, "TimeSpecialOffer"),
              (Lines{"SpecialOffer", "TimeSpecialOffer"}));
    EXPECT_EQ(LastReport().type, "store_timespecialoffer");

    GameZone::Instance().AssetsNotEnough();
    EXPECT_EQ(Texts("Pop/SpecialOffer/Rewards"), (Lines{"Cash", "$10", "Bonus Cash", "$5", "Diamonds", "150"}));
}

TEST_F(StoreTest, WithOffersOffOnlyTheSignInComes) {
    OffersOff();
    StartInMainScene();
    ComeBack(2);
    // Two days away would bring WelcomeBack too if offers were on.
    EXPECT_EQ(WalkPopups(Login()), Lines{"DailySign"});
    OpenStore();
    EXPECT_FALSE(Visible("Parent/Cash0"));
}

TEST_F(StoreTest, ProductsWithUnreadableRewardsAreNotOnSale) {
    // The damage ranges from text that isn't JSON to an array where an amount belongs. Each must
    // take its product off sale without stopping the start or the rest of the shelf.
    ChangeBaseData([](json& data) {
        json& shelves = data["advancedGameData"];
        shelves["checkin_bundles"][3]["rewardData"] = "";
        shelves["deposit_bundles"][0]["rewardData"] = "{oops";
        shelves["special_bundles"][1]["rewardData"] = R"({"dollar":[]})";
    });
    StartInMainScene();
    // DailyVipStore and SpecialOffer are missing compared with an ordinary first run.
    EXPECT_EQ(WalkPopups(Login()), (Lines{"LastChanceOffer", "DailySign", "TimeSpecialOffer", "StarterPacker"}));
    OpenStore();
    // The deposits move up: $9.99 belonged to Cash1 before, and the fourth place is now empty.
    EXPECT_EQ(TextOf("Cash0/Price"), "$9.99");
    EXPECT_FALSE(Visible("Cash3"));
}
