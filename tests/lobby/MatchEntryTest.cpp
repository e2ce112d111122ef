/*
 * Checks what entering a match costs and what happens when the entry fails. SetUp opens the lobby
 * and forgets the requests made so far, so the counts in each test cover only its own entry.
 * ListOnly cuts the list down to one offer, which makes a plain "GameItem" path unambiguous. An
 * entry first asks pkDataV3 for a match, with the fee noted in the request, and then sends the fee
 * to reward/report; the tests read both bodies back. Refusal covers the failing entries and checks
 * that the lobby and the diamonds are as before.
 */
#include "engine/ui/Text.h"
#include "lobby/HallUICtrl.h"
#include "lobby/daily/ChallengeManager.h"
#include "player/CashRecordManager.h"
#include "player/GameDataListMananger.h"
#include "player/UserInfo.h"
#include "server/records/Json.h"
#include "server/records/RequestRecords.h"
#include "support/PlayerTest.h"

#include <nlohmann/json.hpp>

using namespace game;
using nlohmann::json;
using Lines = std::vector<std::string>;
using Units = std::vector<MSGUnit>;

class MatchEntryTest : public PlayerTest {
protected:
    void SetUp() override {
        StartInLobby();
        network.ForgetRequests();
    }

    void ListOnly(const MSGGameData& offer) {
        // The braces copy the offer before Init runs, which matters when the reference points into
        // the very list that is being replaced.
        GameDataListMananger::Instance().Init({offer});
        HallUICtrl::Instance().Start(false);
    }
    // The id has to be in the current list, because the result is dereferenced unchecked.
    void ListOnly(int id) { ListOnly(*GameDataListMananger::Instance().GetData(id)); }

    Units NotedFee() {
        // The note is JSON held as a string inside the JSON body, so it takes two rounds of
        // parsing. value() throws if either of them fails.
        const std::string note = FromJson<MSGBingoDataBody>(network.LastBody("pkDataV3")).value().note;
        return FromJson<MSGBingoDataClientNote>(note).value().entryFee;
    }

    /// Taps Play, and answers the message with which the entry ends.
    std::string Refusal() {
        Tap("GameItem/DiamondPlay");
        Until("CmnTipUI");
        Wait(0.5);
        const std::string message = TextOf("CmnTipUI/Msg");
        TapWhenReady("CmnTipUI/OKBtn");
        EXPECT_TRUE(CanTap("GameItem/DiamondPlay"));
        // 300 is the balance the lobby starts with, so a refused entry has either taken nothing or
        // given it back.
        EXPECT_EQ(UserInfo::Instance().Diamond(), 300);
        return message;
    }
};

struct Payment {
    std::string name;
    int offer;
    int bonusCash; ///< in the wallet
    // Cash amounts are in cents, so {"dollar", 300} appears in the history as "-$3". Bonus cash is
    // used up first: offer 4 costs $1.50 and 20 diamonds, and with 100 in bonus cash only 50 is
    // left to pay in dollars. Diamonds leave no row in the history.
    Units paid;
    Lines history; ///< newest first
};

class PaidEntryTest : public MatchEntryTest, public testing::WithParamInterface<Payment> {};

INSTANTIATE_TEST_SUITE_P(
    , PaidEntryTest,
    testing::Values(Payment{"Diamonds", 1, 500, {{"diamond", 10}}, {}},
                    Payment{"BonusCashFirst", 3, 500, {{"bonus_cash", 100}}, {"-$1"}},
                    Payment{"Cash", 5, 0, {{"dollar", 300}}, {"-$3"}},
                    Payment{
                        "AllThree", 4, 100, {{"dollar", 50}, {"bonus_cash", 100}, {"diamond", 20}}, {"-$1", "-$0.5"}}),
    [](const auto& info) { return info.param.name; });

TEST_P(PaidEntryTest, TheFeeIsNotedReportedAndRecordedBeforeMatchMaking) {
    const Payment& payment = GetParam();
    // Has to stay a reference to the live history, as the rows added by the entry are read through
    // it further down. The old size is taken before anything is paid.
    const auto& history = CashRecordManager::Instance().GetData();
    const std::size_t oldRows = history.size();
    ListOnly(payment.offer);
    UserInfo::Instance().UserCash_F.Set(payment.bonusCash);
    Tap("GameItem/Icon");
    TapWhenReady("GameDetail/PlayBtn");
    Until("Matching");

    EXPECT_EQ(NotedFee(), payment.paid);
    ASSERT_EQ(network.Count("reward/report"), 1);
    auto report = FromJson<MSGRewardReportBody>(network.LastBody("reward/report")).value();
    // The report states a fee as a negative change, for example -10 diamonds, so the signs are
    // turned before comparing with the amounts paid.
    for (MSGUnit& change : report.rewards) change.number *= -1;
    EXPECT_EQ(report.type, "entryFee");
    EXPECT_EQ(report.rewards, payment.paid);

    Lines added;
    // New rows come at the front, so the first size minus oldRows entries are the added ones.
    // Adding oldRows to i avoids an unsigned subtraction that would wrap if the history had
    // shrunk.
    for (std::size_t i = 0; i + oldRows < history.size(); ++i) added.push_back(history[i].Value);
    EXPECT_EQ(added, payment.history);

    int cents = 0;
    // For "AllThree" this gives 50 + 100 = 150; the 20 diamonds are left out.
    for (const MSGUnit& part : payment.paid) cents += part.unit == "diamond" ? 0 : part.number;
    EXPECT_EQ(ChallengeManager::Instance().Data().dataList[1], cents) << "the challenge counts both kinds of cash";
}

TEST_F(MatchEntryTest, AMatchThatCannotBePlayedCostsNothing) {
    // Each of these replies is well-formed JSON but no playable match: no players, a number that
    // occurs twice, or a ball beyond the 75 of bingo.
    const std::function<void(json&)> faults[] = {
        [](json& match) { match["pkUserList"] = json::array(); },
        [](json& match) { match["bingoSourceNumbers"][1] = match["bingoSourceNumbers"][0]; },
        [](json& match) { match["bingoCheckNumbers"] = {76}; },
    };
    for (const auto& spoil : faults) {
        const auto rewrite = [&](std::string& body) {
            json reply = json::parse(body);
            spoil(reply["data"]);
            body = reply.dump();
        };
        // Limited to one reply, which Refusal uses up in the same pass. The lambda refers to this
        // pass's spoil, so it must not be left waiting for a later request.
        network.RewriteReplies("pkDataV3", rewrite, 1);
        // A brace would mean that raw JSON had reached the player's message.
        EXPECT_EQ(Refusal().find('{'), std::string::npos);
    }
    EXPECT_EQ(network.Count("reward/report"), 0);
}

TEST_F(MatchEntryTest, AFailedRequestOrReportLeavesTheLobbyUsable) {
    for (const char* path : {"pkDataV3", "reward/report"}) {
        // With reward/report the match has already been granted when the fee is turned down, and
        // the entry still has to end in a message, with the diamonds untouched.
        network.Reject(path, 400, "No seats left", 1);
        EXPECT_EQ(Refusal(), "No seats left");
        network.LoseRequests(path);
        EXPECT_NE(Refusal(), "");
        network.Release();
    }
}

TEST_F(MatchEntryTest, ShortFundsAskForNoMatch) {
    // One short of the 10 diamonds that offer 1 takes. The check has to happen in the client,
    // before a match is requested.
    UserInfo::Instance().UserDiamond.Set(9);
    Tap("GameItem/DiamondPlay");
    Wait(0.5);
    EXPECT_EQ(network.Count("pkDataV3"), 0);
}

TEST_F(MatchEntryTest, AVideoEntryPaysNothingAndCoolsDown) {
    ListOnly(6);
    const engine::Node ad = Find("GameItem/Ad");
    Tap("GameItem/Ad/Play");
    Until("SampleAdvert/Earned");
    TapWhenReady("SampleAdvert/CloseBtn");
    Until([&] { return ad.Find("Wait").IsActive(); });
    EXPECT_EQ(ad.Require<engine::Text>("Wait/Time")->GetText(), "00:05:00");
    EXPECT_FALSE(ad.Find("Play").IsActive());
    EXPECT_EQ(network.Count("reward/report"), 0);
    EXPECT_EQ(NotedFee(), (Units{{"ads", 1}}));

    AwaitPlay();
    PlayWell();
    TapWhenReady("RoundOver/SubmitBtn");
    // Which button closes the round depends on its result, which this test leaves open.
    Until([&] { return CanTap("RoundCloseBtn") || CanTap("RoundCollectBtn"); });
    Tap(Visible("RoundCloseBtn") ? "RoundCloseBtn" : "RoundCollectBtn");
    TapWhenReady("ExpReward/OKBtn");
    TapWhenReady("GameItem/Icon");
    // Comparing as text works because the time has a fixed width with leading zeros.
    EXPECT_LT(TextOf("GameItem/Wait/Time"), "00:04:00"); // the round's time counts
    EXPECT_FALSE(Visible("GameDetail/PlayBtn"));

    // Less than four minutes remain by now, so a shift of 240 seconds ends the cooldown.
    ShiftClock(240);
    Until("GameItem/Ad/Play", 2);
}

TEST_F(MatchEntryTest, ARowAndThePopUpShowNothingOfTheOfferBefore) {
    ListOnly(4);
    EXPECT_EQ(Texts("GameItem"), (Lines{"PRIZE POOL", "$12", "7", "players", "Play", "$1.5", "20", "LIMITED TIME"}));
    Tap("GameItem/Icon");
    EXPECT_EQ(TextOf("GameDetail/2ndValue"), "$3.5");
    TapWhenReady("GameDetail/CloseBtn");

    // This offer has only an id and a player count. The "$" amounts and the 20 diamonds of offer 4
    // would show up here if the row or the pop-up kept old texts.
    ListOnly({.id = 77, .playerCount = 3});
    Tap("GameItem/Icon");
    for (const char* shown : {"GameItem", "GameDetail"})
        for (const std::string& text : Texts(shown)) EXPECT_TRUE(!text.starts_with('$') && text != "20") << text;
    EXPECT_FALSE(Visible("GameItem/CashIcon") || Visible("GameDetail/2ndCash"));
}
