/*
 * Sends requests straight to the server object, without a network, and checks accounts, tokens and
 * what is stored. The fixture's common block says who is asking; signing in replaces it, so tests
 * copy it first when they need the earlier identity. Restarting or closing the server shows what
 * really reached the database, and a snapshot of everything shows that refused requests change
 * nothing.
 */
#include "localserver/ServerFixture.h"

#include <fstream>

namespace localserver {
namespace {

using testing::HasSubstr;
using testing::Not;
using LocalAccounts = ServerFixture;

TEST_F(LocalAccounts, AWrongOrMissingTokenGets5001) {
    const MSGCommonParam own = common;
    const MSGUserData other = SignIn({.deviceId = "tablet"});
    // The three blocks carry no token, an invented one, and one that is valid but belongs to
    // another account.
    for (const MSGCommonParam& block : {MSGCommonParam{own.uid}, {own.uid, "guess"}, {own.uid, other.accessToken}}) {
        common = block;
        for (const char* path :
             {"/v2/index/baseData", "/v2/account/userGameData", "/v2/account/userDataReport", "/v2/account/modify",
              "/v2/reward/report", "/v2/game/feedback", "/v2/redeem/withdrawal", "/v2/kestrova/pkDataV3",
              "/v2/kestrova/pkResultV3", "/v2/kestrova/pkList", "/v2/kestrova/cashList",
              "/v2/kestrova/refreshPkResultV3", "/v2/kestrova/withdrawPayCheck"})
            EXPECT_EQ(Post(path).code, 5001) << path;
    }
    // These two addresses answer without a matching token; the common block still holds the
    // mismatched pair from the loop.
    EXPECT_EQ(Post("/adjust/event_report").code, 0);
    const auto forgotten = Post("/v2/account/forgotPwd", MSGLoginBody{.email = "a@b.co"});
    EXPECT_EQ(forgotten.code, 4001);
    EXPECT_THAT(forgotten.message, HasSubstr("sends no mail"));
}

TEST_F(LocalAccounts, RegistrationLetsAnotherDeviceSignIn) {
    const MSGCommonParam first = common;
    const MSGLoginBody credentials{.deviceId = "phone", .email = " Ann@b.co ", .pwd = "open sesame"};
    EXPECT_NE(Post("/v2/account/register", MSGLoginBody{.email = "ann@b.co", .pwd = "short"}).code, 0);
    // The spaces around the address are dropped, but its capital letter is kept.
    EXPECT_EQ(SignIn(credentials, "/v2/account/register").email, "Ann@b.co");
    // Repeating a registration from the same device succeeds, so a client that lost the reply can
    // simply send it again.
    EXPECT_EQ(SignIn(credentials, "/v2/account/register").uid, first.uid);
    // This account already has an address, so it can't be registered under a second one.
    EXPECT_NE(Post("/v2/account/register", MSGLoginBody{.email = "new@b.co", .pwd = "another"}).code, 0);

    EXPECT_NE(SignIn({.deviceId = "tablet"}).uid, first.uid);
    // The tablet now has an account of its own, and the same credentials that worked for the phone
    // are refused for it.
    EXPECT_NE(Post("/v2/account/register", credentials).code, 0);
    for (const char* wrong : {"", "open sesamE", "' OR 1=1 --"})
        EXPECT_NE(Post("/v2/account/login", MSGLoginBody{.deviceId = "x", .email = "ann@b.co", .pwd = wrong}).code, 0);
    EXPECT_EQ(SignIn({.deviceId = "tablet", .email = "ann@B.co", .pwd = "open sesame"}).uid, first.uid);
    EXPECT_NE(common.accessToken, first.accessToken);
    // Signing in elsewhere issued a new token, yet the first device's token must keep working.
    common = first;
    EXPECT_EQ(BaseData().baseUserData->email, "Ann@b.co");

    // Closes the server so that the database file is complete when it is read.
    server.reset();
    std::ifstream file(folder / "server.db", std::ios::binary);
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    // Finding the address proves that the search sees stored text, which gives the two misses
    // below their meaning.
    EXPECT_TRUE(stored.find("Ann@b.co") != std::string::npos);
    EXPECT_TRUE(stored.find("open sesame") == std::string::npos);
    EXPECT_TRUE(stored.find(*first.accessToken) == std::string::npos);
}

TEST_F(LocalAccounts, EverythingIsThereAfterARestart) {
    const std::string name = "Bob'); DROP TABLE accounts;--";
    EXPECT_EQ(Fetch<std::string>("/v2/account/userGameData"), "");
    Post("/v2/account/userDataReport", MSGCmnGameDataBody{.data = R"({"skin":3, "x":1})"});
    Post("/v2/account/modify", MSGAccountModifyBody{.name = name});
    // Only the picture is sent; the name set one line earlier must survive, as the sign-in at the
    // end confirms.
    Post("/v2/account/modify", MSGAccountModifyBody{.avatar = "https://example.com/media/a.png"});
    const auto match = Enter(3);
    Report("entryFee", match.pkSeqId, {{"dollar", -100}});
    Submit(match, 5000);
    const std::string before = Everything();

    Restart();
    EXPECT_EQ(Everything(), before);
    // The save comes back character for character, with its odd spacing, so it is stored as text
    // and not rebuilt.
    EXPECT_EQ(Fetch<std::string>("/v2/account/userGameData"), R"({"skin":3, "x":1})");
    EXPECT_EQ(Wallet().cash, 900);
    EXPECT_EQ(Records().notAwardedList.at(0).pkScore, 5000);
    // A number generator that restarted from the same seed would deal the earlier match again.
    EXPECT_NE(Enter(3).bingoSourceNumbers, match.bingoSourceNumbers);
    const auto user = SignIn({.deviceId = "phone"});
    EXPECT_EQ(user.name, name);
    EXPECT_EQ(user.avatar, "https://example.com/media/a.png");
}

TEST_F(LocalAccounts, BadRequestsGetAnErrorAndChangeNothing) {
    // Stores a save first, so that a bad request overwriting it would show in the snapshot.
    Post("/v2/account/userDataReport", MSGCmnGameDataBody{.data = "{}"});
    const std::string before = Everything();
    // An opened JSON object with valid credentials; each body adds its own fields and the closing
    // brace, so it can't fail for a missing token.
    const std::string head = R"({"commonParam":)" + ToJson(common) + ",";
    const auto save = [&](const std::string& data) { return ToJson(MSGCmnGameDataBody{common, data}); };
    const Request requests[] = {
        {.path = "/v2/unknown", .body = "{}"},
        {.method = "GET", .path = "/v2/account/userDataReport", .body = save(R"({"a":1})")},
        {.method = "GET", .path = "/media/../server.db"},
        {.path = "/v2/account/login", .body = "{}"},
        {.path = "/adjust/event_report", .body = "<html>"},
        {.path = "/v2/media/upload"},
        {.path = "/v2/account/userDataReport", .body = save("")},
        {.path = "/v2/account/userDataReport", .body = save(R"({"a":")" + std::string(2 << 20, 'x') + "\"}")},
        {.path = "/v2/account/modify", .body = head + R"("name":"Eve","avatar":"file:///etc/passwd"})"},
        {.path = "/v2/account/modify", .body = head + R"("name":")" + std::string(33, 'x') + "\"}"},
        {.path = "/v2/kestrova/pkDataV3", .body = head + R"("pkId":99})"},
        {.path = "/v2/reward/report",
         .body = head + R"("type":"levelUp","rewards":[{"unit":"diamond","number":"5"}]})"},
    };
    for (const Request& request : requests) {
        const auto reply = FromJson<MSGBaseResponse>(server->Handle(request).body).value();
        // The cut keeps the two-megabyte body out of a failure message.
        EXPECT_THAT(reply.code, testing::AnyOf(4000, 4001, 4004)) << request.path << request.body.substr(0, 500);
        EXPECT_THAT(reply.message, Not(""));
    }
    EXPECT_EQ(Everything(), before);
}

} // namespace
} // namespace localserver
