/*
 * Tests the withdrawal from the arithmetic up to the dialog. The quote turns typed text into a
 * fee, the cents taken and the cents transferred, and the dialog uses it to enable its button and
 * fill its labels. Sending first reports the cash as taken and then asks for the transfer, so the
 * failures are tried in that order.
 */
#include "engine/ui/Text.h"
#include "lobby/account/AccountFixture.h"
#include "lobby/account/WithdrawQuote.h"

#include <fmt/format.h>

using game::WithdrawQuote;

namespace {

TEST(WithdrawQuote, FeeAndCents) {
    const struct {
        const char *typed, *fee;
        int taken, transferred;
    } cases[] = {
        {"1", "1.5", 100, -50},
        {"2", "1.5", 200, 50},
        {"10", "1.5", 1000, 850},
        {"10.01", "1.501", 1001, 850},
        {"12.34", "1.734", 1234, 1060},
        {"20", "2.5", 2000, 1750},
        {"100", "10.5", 10000, 8950},
        {" +1.5e1 ", "2", 1500, 1300},
        {"1,000.009", "100.5009", 100000, 89950},
        {"21474836.47", "2147484.147", INT_MAX, 1932735232},
    };
    for (const auto& c : cases) {
        // A text that gives no quote falls back to an empty one, so the comparison fails and names
        // the text, and the remaining cases still run.
        const WithdrawQuote quote = WithdrawQuote::For(c.typed).value_or(WithdrawQuote{});
        EXPECT_EQ(std::tie(quote.fee, quote.cashAmount, quote.withdrawAmount), std::tie(c.fee, c.taken, c.transferred))
            << c.typed;
    }
    // The amount 21474836.48 is one cent more than an int can hold; the table above ends with the
    // largest that fits.
    for (const char* typed : {"", " ", "0", "-5", "abc", "5$", "1.2.3", "1.2,3", "0x10", "NaN", "Infinity",
                              "21474836.48", "1e30", "1e99999"})
        EXPECT_FALSE(WithdrawQuote::For(typed)) << typed;
}

// This check is wider than a quote: zero, negative and oversized amounts still count as numbers,
// which decides the dialog's colour.
TEST(WithdrawQuote, NumbersThatCantBeWithdrawnAreStillNumbers) {
    for (const char* typed : {"0", "-5", " +1.5e1 ", "1,000", "21474836.48", "1e30", "1e99999"})
        EXPECT_TRUE(WithdrawQuote::IsNumber(typed)) << typed;
    for (const char* typed : {"", " ", "abc", "5$", "1.2.3", "1.2,3", ",5", "0x10", "NaN", "Infinity", "-inf"})
        EXPECT_FALSE(WithdrawQuote::IsNumber(typed)) << typed;
}

TEST(WithdrawQuote, NoAmountIsACentShort) {
    // Starts at 151 because $1.50 is used up entirely by the minimum fee. Each cent up to $100 is
    // tried, as binary fractions can land just under a whole cent.
    for (int cents = 151; cents <= 10000; ++cents) {
        const WithdrawQuote quote = WithdrawQuote::For(fmt::format("{}.{:02}", cents / 100, cents % 100)).value();
        ASSERT_EQ(quote.cashAmount, cents);
        // Both formulas give 850 at 1000 cents, where the minimum fee ends. Above that the integer
        // division rounds down: 1001 * 9 / 10 - 50 is 850 too.
        ASSERT_EQ(quote.withdrawAmount, cents <= 1000 ? cents - 150 : cents * 9 / 10 - 50) << cents;
    }
}

class WithdrawTest : public AccountFixture {
protected:
    void SetUp() override {
        StartInLobby();
        Register();
        OpenAccountPage();
    }

    void OpenAndEnter(const std::string& amount) {
        Press("WithdrawBtn");
        Press("SubmitBtn");
        Until("Pop/Withdraw");
        Fill("AccountInput", "pay@example.com");
        Fill("CashInput", amount);
    }

    /// The message that the withdrawal ends with.
    std::string Send() {
        Press("Withdraw/Next");
        // The overlay must already be gone when the message shows, whatever the outcome.
        EXPECT_FALSE(Visible("Tip/Loading"));
        // The text is read before the button closes the box that holds it.
        std::string message = TextOf("CmnTipUI/Msg");
        Press("CmnTipUI/OKBtn");
        return message;
    }
};

TEST_F(WithdrawTest, AWithdrawalTakesTheAmountAndTransfersWhatTheFeeLeaves) {
    OpenAndEnter("");
    // The bounds are what the fee leaves and what may be withdrawn: 1.51 leaves one cent, and 10
    // is the whole withdrawable part of the $15. The last entry, 8.1, stays in the field for the
    // withdrawal below.
    for (const auto& [amount, allowed] :
         {std::pair{"1.5", false}, {"1.51", true}, {"10.01", false}, {"10", true}, {"NaN", false}, {"8.1", true}}) {
        Fill("CashInput", amount);
        EXPECT_EQ(CanTap("Withdraw/Next"), allowed) << amount;
    }
    EXPECT_EQ(TextOf("ProcessFee"), "1.5");
    EXPECT_EQ(TextOf("WillReceive"), "$6.6");

    EXPECT_EQ(Send(), "$6.6 will be transferred to your Paypal account within 7 business days.");
    // The request carries the 660 cents to transfer, not the 810 that leave the wallet.
    EXPECT_EQ(LastSent("withdrawal")["amount"], 660);
    EXPECT_EQ(LastSent("withdrawal")["email"], "pay@example.com");
    EXPECT_EQ(TextOf("AvaWithdraw"), "$1.9");
    EXPECT_FALSE(CanTap("Withdraw/Next")) << "the cash no longer covers the amount";

    Press("Withdraw/CloseBtn");
    EXPECT_EQ(TextOf("AccountValue"), "$6.9");
    Press("BalanceBtn");
    EXPECT_EQ(TextOf("Balance/Item/Type"), "Withdraw");
    EXPECT_EQ(TextOf("Balance/Item/Cash"), "-$8.1");
}

TEST_F(WithdrawTest, OnlyATextThatIsNoNumberGraysTheAmountReceived) {
    OpenAndEnter("");
    EXPECT_TRUE(Visible("WillGetGray") && !Visible("WillGetRed"));
    // The order matters, as "-2" appears twice. A number that can't be withdrawn keeps the colour
    // of the entry before it: red after "0", gray after "abc".
    for (const auto& [typed, gray, received] : {std::tuple{"5", false, "$3.5"},
                                                {"0", false, ""},
                                                {"-2", false, ""},
                                                {"abc", true, ""},
                                                {"-2", true, ""},
                                                {"8", false, "$6.5"}}) {
        Fill("CashInput", typed);
        EXPECT_EQ(Visible("WillGetGray"), gray) << typed;
        EXPECT_EQ(Visible("WillGetRed"), !gray) << typed;
        EXPECT_EQ(Find("Withdraw/WillReceive").Get<engine::Text>()->GetText(), received) << typed;
    }
}

TEST_F(WithdrawTest, EveryFailureEndsWithAMessageAndWithoutTheOverlay) {
    OpenAndEnter("6");
    network.LoseRequests("reward/report");
    EXPECT_NE(Send(), "");
    network.Release();
    network.Reject("reward/report", 400, "Not now", 1);
    EXPECT_EQ(Send(), "Not now");
    EXPECT_EQ(network.Count("withdrawal"), 0);

    network.Reject("withdrawal", 400, "Account frozen", 1);
    EXPECT_EQ(Send(), "Account frozen");
    // The third attempt got past the report, so the $6 is already taken: 10 - 6 leaves $4 to
    // withdraw and 15 - 6 leaves $9 in all. The $6 in the field is then too much.
    EXPECT_EQ(TextOf("AvaWithdraw"), "$4");
    EXPECT_EQ(TextOf("Top/Cash/Value"), "$9");
    EXPECT_FALSE(CanTap("Withdraw/Next"));
}

TEST_F(WithdrawTest, TheTabStartsTheLocationCheckAndSubmitWaitsForItsAnswer) {
    EXPECT_EQ(network.Count("withdrawPayCheck"), 0);
    // Paying is allowed and only withdrawing is refused, so the tip must depend on the second
    // flag.
    network.Reply("withdrawPayCheck", R"({"code":0,"data":{"canPay":true,"canWithdraw":false}})");
    network.HoldReplies("withdrawPayCheck");
    Press("WithdrawBtn");
    Until([&] { return network.Count("withdrawPayCheck") == 1; });
    Press("SubmitBtn");
    EXPECT_TRUE(Visible("Tip/Loading"));
    EXPECT_FALSE(Visible("MsgTipUI"));

    network.Release();
    UntilGone("Tip/Loading", 1);
    EXPECT_EQ(TextOf("MsgTipUI"), "Your location is not supported");
    Wait(2.5);
    Press("WithdrawBtn");
    Press("SubmitBtn");
    EXPECT_FALSE(Visible("Pop/Withdraw"));
    // The second visit to the tab uses the answer already received instead of asking again.
    EXPECT_EQ(network.Count("withdrawPayCheck"), 1);
}

} // namespace
