/*
 * Turns a test's steps into requests and passes them straight to the server's handler, with no
 * network between. Post adds the player's credentials and unwraps the envelope, Fetch also expects
 * success and reads the data, and the other helpers build on these two. SignIn replaces the
 * credentials for all later requests.
 */
#pragma once

// A local server in a temporary folder, on a clock that the test moves, with one player signed in.

#include "localserver/LocalServer.h"
#include "localserver/money/Amounts.h"
#include "server/records/Json.h"
#include "server/records/MSGBaseData.h"
#include "server/records/ReplyRecords.h"
#include "server/records/RequestRecords.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace localserver {

using namespace game;
using Units = std::vector<MSGUnit>;

// The test library finds this by its argument's namespace and prints wallets in words when a
// comparison fails.
inline void PrintTo(const Amounts& a, std::ostream* out) {
    *out << a.cash << " cash, " << a.bonusCash << " bonus, " << a.diamonds << " diamonds, " << a.experience << " xp";
}

class ServerFixture : public testing::Test {
protected:
    ServerFixture() {
        // mkdtemp writes the folder's final name over the X's, so it needs a string that it may
        // change.
        std::string pattern = testing::TempDir() + "kestrova-server-XXXXXX";
        folder = mkdtemp(pattern.data());
        Restart();
        SignIn({.deviceId = "phone"});
    }

    ~ServerFixture() override {
        // The server goes first, so that it isn't still using the folder while that is deleted.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // The old server is destroyed before the new one opens the same folder, so just what was
    // stored there carries over. The clock is a function that reads the member at each call: a
    // test can move the time without a restart.
    void Restart() {
        server.emplace(Options{folder, [this] { return now; }, 7, "uploader", "0123456789abcdef"});
    }

    template<class Body = MSGCommonBody>
    MSGBaseResponse Post(const std::string& path, Body body = {}) {
        // This overwrites whatever credentials the caller put in the body.
        body.commonParam = common;
        const Response response = server->Handle({.path = path + "?encrypted=false", .body = ToJson(body)});
        return FromJson<MSGBaseResponse>(response.body, OnBadValue::Fail).value();
    }

    template<class Data, class Body = MSGCommonBody>
    Data Fetch(const std::string& path, Body body = {}) {
        const auto reply = Post(path, std::move(body));
        // A refusal is recorded as a failure here, so tests that expect one use Post or Report
        // instead.
        EXPECT_EQ(reply.code, 0) << path << ": " << reply.message;
        return FromJson<Data>(reply.data, OnBadValue::Fail).value();
    }

    MSGUserData SignIn(const MSGLoginBody& body, const char* path = "/v2/account/login") {
        auto user = Fetch<MSGUserData>(path, body);
        common = {.uid = user.uid, .accessToken = user.accessToken};
        return user;
    }

    // Amounts are signed, negative for what the player pays. A refusal is returned, not recorded
    // as a failure.
    bool Report(const std::string& type, const std::string& name, const Units& units) {
        return Post("/v2/reward/report", MSGRewardReportBody{.type = type, .name = name, .rewards = units}).code == 0;
    }

    MSGBingoData Enter(int offer, const std::vector<Opponent>& opponents = {}) {
        // The deal must be planted before the request that uses it up.
        server->DealNext({.opponents = opponents});
        return Fetch<MSGBingoData>("/v2/kestrova/pkDataV3", MSGBingoDataBody{.pkId = offer, .note = "note"});
    }

    MSGBingoResultData Submit(const MSGBingoData& match, int score) {
        // The empty braces stand for the base part, whose credentials Post fills in.
        return Fetch<MSGBingoResultData>(
            "/v2/kestrova/pkResultV3",
            MSGBingoSubmitBody{{}, match.msgGameData.id, match.pkSeqId, score, match.msGameTime});
    }

    MSGBaseData BaseData() { return Fetch<MSGBaseData>("/v2/index/baseData"); }
    Amounts Wallet() { return Amounts::Sum(BaseData().assets); }
    MSGBingoGameRecordDatas Records() { return Fetch<MSGBingoGameRecordDatas>("/v2/kestrova/pkList"); }

    /// All that the player can see of the account.
    std::string Everything() {
        std::string text;
        // The replies are kept as raw text, so a change in any of their fields shows when two
        // snapshots are compared.
        for (const char* path :
             {"/v2/index/baseData", "/v2/account/userGameData", "/v2/kestrova/pkList", "/v2/kestrova/cashList"})
            text += Fetch<RawJson>(path).text;
        return text;
    }

    std::filesystem::path folder;
    // In milliseconds, so a minute is 60'000.
    Time now = 1'741'348'800'000;
    std::optional<LocalServer> server;
    MSGCommonParam common;
};

} // namespace localserver
