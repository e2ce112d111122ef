/*
 * Checks how a session starts, is renewed and ends, by booting the game against a test network
 * that loses or refuses chosen requests. A user id other than 0 marks a signed-in player, while
 * the stored sign-in, version and credentials decide how the next Boot proceeds. Whatever start-up
 * should meet is therefore set before Boot. ExpectEndOfSession is the shared check for a session
 * ended by code 5001 or 5012.
 */
#include "app/GameZone.h"
#include "engine/Application.h"
#include "engine/outside/Credentials.h"
#include "engine/outside/Preferences.h"
#include "player/GameDataListMananger.h"
#include "player/UserInfo.h"
#include "server/TalvyGameLogin.h"
#include "services/SDKManager.h"
#include "support/LinkTest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace game;

class SessionTest : public LinkTest {
public:
    static TalvyGameLogin& Link() { return TalvyGameLogin::Instance(); }
    static bool SignedIn() { return GameZone::Instance().TalvyUserId != 0; }

    /// The dialog's button quits, and the next start has to sign in anew.
    void ExpectEndOfSession(const std::string& message, bool opensMail) {
        EXPECT_EQ(Message(), message);
        network.ForgetRequests();
        // Once the session has ended, neither this call nor the event may send anything, and the
        // callback must not run.
        Link().BingoCashRecord([](auto) { ADD_FAILURE(); });
        SDKManager::LogEvent("FullHouse");
        PressMessageButton();
        EXPECT_EQ(network.Count(), 0);
        EXPECT_TRUE(engine::Application::Get().Quitting());
        EXPECT_EQ(device.openedUrls.size(), opensMail ? 1U : 0U);
        EXPECT_FALSE(Preferences().Has("talvyuserid") || Preferences().Has("talvyusertoken"));
    }
};

// Four lost requests and six refusals don't stop a sign-in by device: start-up goes on asking and
// shows no message.
TEST_F(SessionTest, AStoredSignInServesOnlyTheVersionThatMadeIt) {
    network.LoseRequests("login", 4);
    network.Reject("login", 7, "Busy", 6);
    Boot();
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(SignedIn());
    const auto body = LastSent("login");
    EXPECT_TRUE(body["email"].is_null() && body["pwd"].is_null() && body["commonParam"]["accessToken"].is_null());

    network.ForgetRequests();
    Boot();
    EXPECT_TRUE(SignedIn());
    EXPECT_EQ(network.Count("login"), 0);

    // The stored sign-in served the second boot without a login. A changed version makes the third
    // ask once and store the new version.
    device.facts.appVersion = "1.1";
    Boot();
    EXPECT_EQ(network.Count("login"), 1);
    EXPECT_EQ(Preferences().GetString("talvygameversion"), "1.1");
}

TEST_F(SessionTest, RejectedCredentialsAreForgottenAndTheDeviceSignsIn) {
    Credentials().Write("talvyemail", "a@b.cc");
    Credentials().Write("talvypassward", "outdated");
    network.Reject("login", 7, "Wrong password", 1);
    Boot();
    EXPECT_EQ(Message(), "Wrong password");
    EXPECT_EQ(network.Count("login"), 1);
    EXPECT_EQ(LastSent("login")["pwd"], "outdated");

    // The device sign-in follows only after the button is pressed. The refusal was set for a
    // single login, so this one passes.
    PressMessageButton();
    Settle();
    EXPECT_TRUE(SignedIn());
    EXPECT_TRUE(LastSent("login")["pwd"].is_null());
    EXPECT_EQ(Credentials().Read("talvypassward"), std::nullopt);
}

TEST_F(SessionTest, ABlockedAccountEndsTheStartUp) {
    network.Reject("login", 5012, "Blocked");
    Boot();
    EXPECT_EQ(network.Count("login"), 1);
    ExpectEndOfSession("Blocked", true);
}

// Both requests are made before either is answered, so two ending codes are in play. The later one
// changes neither the message nor what the button does.
TEST_F(SessionTest, TheFirstReplyThatEndsTheSessionIsTheOneShown) {
    Boot();
    network.Reject("event_report", 5001, "Signed out");
    network.Reject("feedback", 5012, "Blocked");
    SDKManager::LogEvent("FullHouse");
    Link().AppScoreReport(5);
    Settle();
    ExpectEndOfSession("Signed out", false);
    EXPECT_TRUE(Preferences().Has("talvygameversion"));
}

TEST_F(SessionTest, AnExpiredTokenIsRenewedInSilenceOnlyAtStartUp) {
    Boot();
    std::string calls;
    network.Reject("baseData", 5001, "Signed out", 1);
    Link().SetBaseDataCall([&] { calls += "once "; });
    Link().BaseData(true, [&] { calls += "loaded "; });
    Settle();
    EXPECT_EQ(Message(), "");
    // One login comes from Boot, the other renews the token. The callback passed to BaseData then
    // runs before the one set with SetBaseDataCall.
    EXPECT_EQ(network.Count("login"), 2);
    EXPECT_EQ(calls, "loaded once ");
    EXPECT_GT(UserInfo::Instance().Diamond(), 0);
    EXPECT_GT(GameZone::Instance().MaxGameTimeSeconds(), 0);
    EXPECT_TRUE(GameDataListMananger::Instance().GetGuideData());

    network.Reject("baseData", 5001, "Signed out", 1);
    Link().BaseData(false, [] { ADD_FAILURE(); });
    Settle();
    EXPECT_EQ(network.Count("login"), 2);
    ExpectEndOfSession("Signed out", false);
}

TEST_F(SessionTest, NoPasswordOrTokenReachesALog) {
    Boot();
    LoadSave();
    network.LoseReplies("register");
    Link().RegisterWithEmailAndPassward("a@b.cc", "tell-nobody", {});
    Settle();
    // Without this check, the search below could pass for a password that was never used.
    ASSERT_EQ(Credentials().Read("talvypassward"), "tell-nobody");
    const std::string token = Preferences().GetString("talvyusertoken");
    Quit();

    std::ostringstream logs;
    logs << Logged() << std::ifstream(DataDir() + "/services.log").rdbuf();
    // An empty token would fail here too, as every text contains the empty string.
    for (const std::string& secret : {token, std::string("tell-nobody")})
        EXPECT_THAT(logs.str(), testing::Not(testing::HasSubstr(secret)));
}
