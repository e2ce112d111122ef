#include "engine/ui/Text.h"
#include "lobby/HallUICtrl.h"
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

class MatchEntryTest : public PlayerTest {
protected:
    void SetUp() override {
        StartInLobby();
        network.ForgetRequests();
    }

    void ListOnly(const MSGGameData& offer) {
        GameDataListMananger::Instance().Init({offer});
        HallUICtrl::Instance().Start(false);
    }
    void ListOnly(int id) { ListOnly(*GameDataListMananger::Instance().GetData(id)); }

    /// Taps Play, and answers the message with which the entry ends.
    std::string Refusal() {
        Tap("GameItem/DiamondPlay");
        Until("CmnTipUI");
        Wait(0.5);
        const std::string message = TextOf("CmnTipUI/Msg");
        TapWhenReady("CmnTipUI/OKBtn");
        EXPECT_TRUE(CanTap("GameItem/DiamondPlay"));
        EXPECT_EQ(UserInfo::Instance().Diamond(), 300);
        return message;
    }
};

TEST_F(MatchEntryTest, BonusCashIsSpentFirstAndBothPartsAreReportedAndRecorded) {
    ListOnly(4); // $1.50 and 20 diamonds
    UserInfo::Instance().UserCash_F.Set(100);
    Tap("GameItem/CashPlay");
    Wait(0.5);

    const auto report = FromJson<MSGRewardReportBody>(network.LastBody("reward/report"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->type, "entryFee");
    EXPECT_EQ(report->rewards, (std::vector<MSGUnit>{{"dollar", -50}, {"bonus_cash", -100}, {"diamond", -20}}));
    const auto& history = CashRecordManager::Instance().GetData();
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[0].Value, "-$1");
    EXPECT_EQ(history[1].Value, "-$0.5");
}

TEST_F(MatchEntryTest, AMatchThatCannotBePlayedCostsNothing) {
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
        network.RewriteReplies("pkDataV3", rewrite, 1);
        EXPECT_EQ(Refusal().find('{'), std::string::npos);
    }
    EXPECT_EQ(network.Count("reward/report"), 0);
}

TEST_F(MatchEntryTest, AFailedRequestOrReportLeavesTheLobbyUsable) {
    network.Reject("pkDataV3", 400, "No seats left", 1);
    EXPECT_EQ(Refusal(), "No seats left");
    for (const char* path : {"pkDataV3", "reward/report"}) {
        network.LoseRequests(path);
        EXPECT_NE(Refusal(), "");
        network.Release();
    }
}

TEST_F(MatchEntryTest, ShortFundsAskForNoMatch) {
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

    ShiftClock(301);
    Until([&] { return ad.Find("Play").IsActive(); }, 2);
}

TEST_F(MatchEntryTest, ARowAndThePopUpShowNothingOfTheOfferBefore) {
    ListOnly(4);
    EXPECT_EQ(Texts("GameItem"), (Lines{"PRIZE POOL", "$12", "7", "players", "Play", "$1.5", "20", "LIMITED TIME"}));
    Tap("GameItem/Icon");
    EXPECT_EQ(TextOf("GameDetail/2ndValue"), "$3.5");
    TapWhenReady("GameDetail/CloseBtn");

    ListOnly({.id = 77, .playerCount = 3});
    Tap("GameItem/Icon");
    for (const char* shown : {"GameItem", "GameDetail"})
        for (const std::string& text : Texts(shown)) EXPECT_TRUE(!text.starts_with('$') && text != "20") << text;
    EXPECT_FALSE(Visible("GameItem/CashIcon") || Visible("GameDetail/2ndCash"));
}
