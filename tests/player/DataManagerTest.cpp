/*
 * Follows a player's save between old device keys, the server and memory. A test prepares
 * preferences or server replies, boots the game, and loads; it then looks at the uploaded save,
 * the reported events and the message shown. Loading ends in a callback, so the loaded flag tells
 * whether it succeeded. Several tests guard one rule: a save that failed to load, or that belongs
 * to another account, is not uploaded.
 */
#include "player/DataManager.h"

#include "engine/outside/Preferences.h"
#include "server/TalvyGameLogin.h"
#include "support/LinkTest.h"

#include <nlohmann/json.hpp>

using namespace game;
using nlohmann::json;
using testing::ElementsAre;

class DataManagerTest : public LinkTest {
public:
    static DataManager& Save() { return DataManager::Instance(); }

    // Clears the flag first, so that it speaks for this load and not for an earlier one.
    void Load() {
        loaded = false;
        Save().Init([this] { loaded = true; });
        Settle();
    }

    json Uploaded() {
        Save().SaveData();
        Settle();
        return LastUploadedSave();
    }

    // The button of the error message starts the failed step again.
    void TryAgain() {
        PressMessageButton();
        Settle();
    }

    bool loaded = false;
};

TEST_F(DataManagerTest, BuildsTheFirstSaveFromTheDevicesOldKeys) {
    // Old flags are numbers and some change their sense: appScore 1 becomes false and
    // limit_lastChanceOffer 0 becomes true, while userpurchased 1 stays true. Absent flags such as
    // playercreatetime_three_log come out as true. From comresult just the ids with seeDetail are
    // kept, S1 and S3.
    const std::pair<const char*, engine::Preferences::Value> old[] = {
        {"gameskin", 3},
        {"gametoday", "202536"},
        {"dailysigndays", "[1]"},
        {"dailysignins", "[2]"},
        {"storediamondfree", 0},
        {"storediamondcount", 25},
        {"userpurchased", 1},
        {"appScore", 1},
        {"limit_specialOffer", 1},
        {"limit_starterPacker", 1},
        {"limit_lastChanceOffer", 0},
        {"challengeData", "{}"},
        {"noviceGuide", 1},
        {"allGameRound", 12},
        {"totalscores", 1234.5f},
        {"scorebesttoday", 40},
        {"bestscoreall", 50},
        {"dailyvipstore", 1},
        {"dailyvipstore_order", "O1"},
        {"dailyvipstoredays", "[3]"},
        {"dailyvipstoresigns", "[4]"},
        {"player_ad_revenue", 0.1f},
        {"total_revenue_all", 0.2f},
        {"firebase_ad_revenue", 0.003f},
        {"playercreatetime", "1700000000000"},
        {"playercreatetime_two", "a"},
        {"playercreatetime_three", "b"},
        {"playercreatetime_seven", "c"},
        {"playercreatetime_two_log", 1},
        {"comresult", R"({"data":[{"seqId":"S1","seeDetail":true},{"seqId":"S2"},{"seqId":"S3","seeDetail":true}]})"}};
    for (const auto& [key, value] : old) Preferences().Write(key, value);
    Boot();
    Load();

    // Compares the whole save, so a missing or extra key fails as well. A revenue of 0.1f has to
    // be written as 0.1; widened to a double it would read 0.10000000149.
    EXPECT_EQ(LastUploadedSave(), json::parse(R"({
        "skin": 3, "today": "202536", "dailySignDays": "[1]", "dailySignIns": "[2]", "storeDiamondFree": false,
        "storeDiamondCount": 25, "userPurchased": true, "appScore": false, "limit_SpecialOffer": false,
        "limit_LastChanceOffer": true, "limit_StarterPacker": false, "limit_TimeSpecialOffer": true,
        "challengeData": "{}", "noviceGuide": false, "allGameRound": 12, "totalScore": 1234.5, "scoreTodayBest": 40,
        "bestScoreAll": 50, "dailyVipStore": true, "dailyVipStoreOrderId": "O1", "dailyVipStoreDays": "[3]",
        "dailyVipStoreSigns": "[4]", "playerAdRevenue": 0.1, "totalRevenue": 0.2, "firebaseAdRevenue": 0.003,
        "RecordHasSeeDetailSeqIds": "[\"S1\",\"S3\"]", "RecordUsedChallenge1stSeqIds": "",
        "playerCreateTime": "1700000000000", "playerCreateTime_Two": "a", "playerCreateTime_TwoLog": false,
        "playerCreateTime_Three": "b", "playerCreateTime_ThreeLog": true, "playerCreateTime_Seven": "c",
        "playerCreateTime_SevenLog": true})"));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Save().Skin(), 3);
    // The creation time is carried over, so this is not reported as a new player.
    EXPECT_THAT(Events(), ElementsAre());
    // Once the save is accepted, the old keys are removed and cannot be taken over twice.
    EXPECT_FALSE(Preferences().Has("gameskin"));
    EXPECT_FALSE(TalvyGameLogin::Instance().CanLoginPost());
}

TEST_F(DataManagerTest, ReportsANewPlayerAndEachReturnDayOnce) {
    options.utc = "2024-12-31T23:00:00Z";
    Boot();
    Load();
    // Loads twice a day up to day 8. The second load of a day, and the days without an event of
    // their own, must report nothing.
    for (int day = 2; day <= 8; ++day) {
        ShiftClock(86400);
        Load();
        Load();
    }
    EXPECT_THAT(Events(), ElementsAre("app_new_user", "app_open_2", "app_open_3", "app_open_7"));
    // The month and day have no leading zeros: six days after 31 December 2024 is 6 January 2025,
    // hence 202516.
    EXPECT_EQ(LastUploadedSave()["playerCreateTime_Seven"], "202516");
    // The event carries the creation time as a number and the save as text; dump() would add
    // quotes if the event sent text too.
    EXPECT_EQ(LastSent("event_report")["user_create_ts"].dump(), LastUploadedSave()["playerCreateTime"]);
}

TEST_F(DataManagerTest, KeepsTheOldDataUntilTheServerHasAcceptedTheFirstSave) {
    Preferences().SetInt("bestscoreall", 50);
    Boot();
    // The first upload is refused once, so the old keys have to be still there afterwards.
    network.Reject("userDataReport", 7, "Full", 1);
    Load();
    EXPECT_EQ(Message(), "Full");
    EXPECT_TRUE(Preferences().Has("bestscoreall"));

    // Accepted but not kept: by now the old data live on only in memory.
    network.Reply("userDataReport", Success("null"), 1);
    TryAgain();
    EXPECT_EQ(Message(), "Server Error!!!");
    EXPECT_FALSE(loaded);

    // The third attempt succeeds. The score of 50 has come through both failures, and the new
    // player is still reported once.
    TryAgain();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Save().BestScoreAll(), 50);
    EXPECT_THAT(Events(), ElementsAre("app_new_user"));
}

TEST_F(DataManagerTest, NothingGoesUpOverASaveThatCouldNotBeRead) {
    Boot();
    Load();
    // Balanced but 50,000 levels deep, which would exhaust the stack of a reader that calls itself
    // for each level.
    const std::string deep = R"({"a":)" + std::string(50000, '[') + std::string(50000, ']') + "}";
    // The save travels as JSON text inside a JSON string, so damage can sit in the envelope or in
    // the inner text. An array and an empty object are refused as well.
    for (const std::string& reply : {std::string(R"({"code":7})"), std::string("<html>"), Success("{}"),
                                     Success(R"("[1]")"), Success(R"("{\"skin\":")"), Success(json(deep).dump())}) {
        SCOPED_TRACE(reply.substr(0, 60));
        network.ForgetRequests();
        network.Reply("userGameData", reply, 1);
        Load();
        // Changing a value after the failed load must not send the defaults in memory over the
        // real save.
        Save().SetAppScore(false);
        EXPECT_FALSE(loaded);
        TryAgain();
        EXPECT_TRUE(loaded);
        // Covers both the change made while nothing was loaded and the retry that then succeeds.
        EXPECT_EQ(network.Count("userDataReport"), 0);
    }
}

TEST_F(DataManagerTest, OneAccountsSaveNeverGoesToAnother) {
    Boot();
    Load();
    network.ForgetRequests();
    TalvyGameLogin::Instance().PrefsLoginData(99, "token", "", "");
    // The account has changed but the save in memory is still the former one's, so nothing may be
    // sent.
    Save().SaveData();

    std::string failure;
    network.Reject("userGameData", 7, "Not now", 1);
    // With a failure callback given, the error goes there and no message is shown.
    Save().Init([] { ADD_FAILURE(); }, [&](const std::string& message) { failure = message; });
    Settle();
    // The new account's load has failed, so saving is still held back. The count below covers both
    // calls.
    Save().SaveData();
    EXPECT_EQ(failure, "Not now");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(network.Count("userDataReport"), 0);
}

TEST_F(DataManagerTest, ReadsWhatItCanAndKeepsWhatItDoesNotKnow) {
    Boot();
    // Wrong types are read where they make sense: "5" as 5, "12.5" as 12.5, the array as its text.
    // The count of 1e30 does not fit and becomes 0, and the null leaves the default of 10.
    LoadSave(R"({"future":{"a":[1,null]},"skin":"5","noviceGuide":"False","allGameRound":1e30,"storeDiamondCount":null,
                 "totalScore":"12.5","dailySignDays":[1,2],"bestScoreAll":70,"todayYear":2020,"todayMonth":1})");
    EXPECT_EQ(Save().Skin(), 5);
    EXPECT_EQ(Save().AllGameRound(), 0);
    EXPECT_EQ(Save().StoreDiamondCount(), 10);
    EXPECT_EQ(Save().TotalScore(), 12.5f);
    EXPECT_EQ(Save().DailySignDays(), "[1,2]");
    EXPECT_EQ(Save().TodayYear(), 2025);

    Save().SetPopStoreLimit(HallPopStoreType::StarterPacker, false);
    // The broken byte must not stop the upload, although the JSON library by default throws when
    // it writes invalid UTF-8.
    Save().SetBrithday("not UTF-8: \xff");
    json save = Uploaded();
    // A key this program does not know goes back up unchanged, so an older client does not erase a
    // newer one's data.
    EXPECT_EQ(save["future"].dump(), R"({"a":[1,null]})");
    EXPECT_EQ(save["bestScoreAll"], 70);
    EXPECT_EQ(save["limit_StarterPacker"], false);
    EXPECT_FALSE(save.contains("todayDay") || save.contains("skinHowPlays"));

    // The same skin 5 now reads as 0, because noviceGuide is true here and was "False" above.
    LoadSave(R"({"skin":5,"noviceGuide":true})");
    EXPECT_EQ(Save().Skin(), 0);
}
