/*
 * Makes the client's calls to the game server over a test network and checks the exact text sent,
 * the number of attempts and what reaches the caller and the player. The fixture boots the game
 * and points the message and re-submit hooks at `heard`, where the callbacks handed to a request
 * also leave their names, so one string shows the order of events. AllRequests lists calls with
 * their body and retry limit. Outcome answers one request with a chosen text and returns what was
 * heard.
 */
#include "app/GameZone.h"
#include "engine/outside/Credentials.h"
#include "engine/outside/Settings.h"
#include "player/UserInfo.h"
#include "server/TalvyGameConfig.h"
#include "server/TalvyGameLogin.h"
#include "support/LinkTest.h"

#include <nlohmann/json.hpp>

using namespace game;
using testing::ElementsAre;

class RequestsTest : public LinkTest {
public:
    static constexpr int kEndless = -1;

    struct Request {
        std::string path;
        std::function<void()> make;
        std::string fields; ///< the body after the common block
        int attempts;       ///< while the transport fails
        std::string lost;   ///< what the caller and the player then get
    };

    void SetUp() override {
        Boot();
        TalvyGameConfig::Instance().UITipCmnCall = [this](const std::string& text, auto) { Hear("<" + text + ">"); };
        TalvyGameConfig::Instance().UITipReSubmitCall = [this](engine::Action call) {
            Hear("<prompt>");
            resubmit = std::move(call);
        };
    }

    static TalvyGameLogin& Link() { return TalvyGameLogin::Instance(); }

    void Hear(const std::string& what) { heard += (heard.empty() ? "" : " ") + what; }
    // Takes arguments of any number and type, so it fits callbacks of different signatures. Only
    // the pointer is kept, so `what` has to outlive the callback.
    auto Says(const char* what) {
        return [this, what](auto&&...) { Hear(what); };
    }
    auto Flag() {
        return [this](bool success, auto&&...) { Hear(success ? "true" : "false"); };
    }

    void AskForMatch() { Link().BingoGameData(3, "", 2, R"({"a":1})", true, false, Says("call"), Says("error")); }
    // The game time is above 4294967295, the largest 32-bit value, so narrowing it on the way
    // would change the body.
    void Submit(SubmitScoreType type) {
        Link().BingoSubmitData(type, 900, 3, 12345678901, "S1", Says("call"), Says("rejected"));
    }
    // A cost goes out as a negative number: -500 becomes the dollar entry and 7 the diamond entry,
    // while the two zero amounts leave no entry in `rewards`.
    void Report() { Link().RewardReportData("entryFee", "S1", -500, 0, 7, 0, Flag(), true, Says("rejected")); }

    // The retry rule goes with the call, not with the path. A score from RoundOver is tried once
    // and then prompts, from ResultUI once in silence, from OldRound without end, and the detail
    // record twice before a message. BingoPKRecord gives up after three attempts with true, but
    // not with false.
    std::vector<Request> AllRequests() {
        const std::string score = R"(,"pkId":3,"pkSeqId":"S1","score":900,"msGameTime":)";
        const std::string signIn = R"(,"deviceId":")" + device.facts.id +
                                   R"(","googleToken":null,"facebookToken":null,"name":null,"email":"a@b.cc","pwd":)";
        // clang-format off
        return {
            {"/v2/account/login", [this] { Link().LoginWithEmailAndPassward("a@b.cc", "secret", Flag()); },
             signIn + R"("secret")", 3, "<down> false"},
            {"/v2/account/forgotPwd", [this] { Link().ForgotPassward("a@b.cc", Says("call")); }, signIn + "null", 3, ""},
            {"/v2/account/modify", [this] { Link().EditUserName("Zoë", Says("call")); },
             R"(,"name":"Zoë","avatar":"")", kEndless, ""},
            {"/v2/account/userGameData", [this] { Link().GetUserData(Says("call")); }, "", kEndless, ""},
            {"/v2/account/userDataReport", [this] { Link().UpdateUserData(R"({"skin":1})", Says("call")); },
             R"(,"data":"{\"skin\":1}")", kEndless, ""},
            {"/v2/index/baseData", [this] { Link().BaseData(true, Says("call")); }, "", kEndless, ""},
            {"/v2/reward/report", [this] { Report(); },
             R"(,"type":"entryFee","name":"S1","rewards":[{"unit":"dollar","number":-500},{"unit":"diamond","number":7}])",
             3, "<down> false rejected"},
            {"/v2/reward/report", [] { Link().RewardReportToCompletedNoReward("RoundReward", "S1"); },
             R"(,"type":"RoundReward","name":"S1","rewards":[{"unit":"bonus_cash","number":0}])", 3, ""},
            {"/v2/game/feedback", [] { Link().AppScoreReport(4); }, R"(,"score":4.0,"data":null)", 3, ""},
            {"/v2/kestrova/pkDataV3", [this] { AskForMatch(); },
             R"(,"pkId":3,"pkSeqId":"","skinId":2,"note":"{\"a\":1}")", 3, "error"},
            {"/v2/kestrova/pkResultV3", [this] { Submit(SubmitScoreType::RoundOver); }, score + "12345678901", 1, "<prompt>"},
            {"/v2/kestrova/pkResultV3", [this] { Submit(SubmitScoreType::ResultUI); }, score + "12345678901", 1, ""},
            {"/v2/kestrova/pkResultV3", [this] { Submit(SubmitScoreType::OldRound); }, score + "12345678901", kEndless, ""},
            {"/v2/kestrova/pkResultV3", [this] { Link().BingoDetailRecord(900, 3, "S1", Says("call")); }, score + "0", 2, "<down>"},
            {"/v2/kestrova/pkList", [this] { Link().BingoPKRecord(true, Says("call")); }, "", 3, ""},
            {"/v2/kestrova/pkList", [this] { Link().BingoPKRecord(false, Says("call")); }, "", kEndless, ""},
            {"/v2/kestrova/cashList", [this] { Link().BingoCashRecord(Says("call")); }, "", kEndless, ""},
            {"/v2/kestrova/refreshPkResultV3", [this] { Link().RefreshResult({{"S1", 3, 4, 2}}, Flag()); },
             R"(,"pkSessions":[{"pkSeqId":"S1","pkId":3,"nowPKListCount":4,"nowCompletedPKCount":2}])", 1, "false"},
            {"/v2/kestrova/withdrawPayCheck", [this] { Link().WithdrawPayCheck(Flag()); }, "", 3, "false"},
            {"/v2/redeem/withdrawal", [this] { Link().Redeem(210, "p@q.rr", Says("call")); },
             R"(,"amount":210,"giftId":0,"email":"p@q.rr","location":null,"paypal":"p@q.rr","payType":null)", kEndless, ""},
        };
        // clang-format on
    }

    // Answers with a transport error whose text can show up as `<down>`. With `times` 2, the first
    // two attempts fail and the third gets through.
    void CutOff(const std::string& path, int times = TestNetwork::kAlways) {
        network.Intercept(
            path, [](const auto&) { return engine::HttpResponse{.error = "down"}; }, times);
    }

    /// What the caller and the player get when the request is answered with this text.
    std::string Outcome(const std::string& path, const std::string& reply, const std::function<void()>& make) {
        heard.clear();
        // Just one answer is replaced: if the client asks again, the next request gets the
        // server's own reply.
        network.Reply(path, reply, 1);
        make();
        Settle();
        return heard;
    }

    std::string heard; ///< callbacks by name, and <what the player is shown>
    engine::Action resubmit;
};

// Each row boots afresh and then has its path cut off for good, so the number of requests sent is
// the retry limit itself.
TEST_F(RequestsTest, EachHasItsExactTextAndItsRetryRule) {
    // Only the count is kept from this table. Rows are built anew after SetUp because they contain
    // the device id as text.
    const std::size_t count = AllRequests().size();
    for (std::size_t i = 0; i < count; ++i) {
        // Comes before SetUp, whose Boot would otherwise meet the cut-off left by the row before.
        network.Release();
        SetUp();
        const Request request = AllRequests()[i];
        SCOPED_TRACE(request.path + " in row " + std::to_string(i));
        // Remembered credentials must not leak into any of them.
        Link().PrefsLoginData(7, "tok", "old@b.cc", "remembered");
        // Compared as text, so key order and number format count: -1.0 isn't -1. The uid and token
        // are the ones stored just above.
        const std::string body =
            R"({"commonParam":{"uid":7,"accessToken":"tok","longitude":-1.0,"latitude":-1.0,"appId":"kestrova",)"
            R"("appVersion":"1.0","platform":"android","country":"US","language":"English","requestId":"","deviceId":")" +
            device.facts.id +
            R"(","accessType":"wifi","phone":"Desk","system":"Linux 6","appsflyer":"","pushToken":"","appName":"kestrova"})" +
            request.fields + "}";
        heard.clear();
        network.ForgetRequests();
        CutOff(request.path);
        request.make();
        Settle();

        // Repeats have to carry the same body as the first attempt, and a request to another path
        // fails here.
        for (const engine::HttpRequest& sent : network.Requests()) {
            EXPECT_EQ(sent.url, engine::Settings::Get().server + request.path + "?encrypted=false");
            EXPECT_EQ(sent.body, body);
            EXPECT_THAT(sent.headers, ElementsAre(testing::Pair("Content-Type", "application/json")));
            EXPECT_EQ(sent.timeoutSeconds, 10);
        }
        // An endless retry can't be waited out, so more than ten requests within one Settle count
        // as endless: 11 becomes -1, while 3 stays 3.
        EXPECT_EQ(network.Count() > 10 ? kEndless : network.Count(), request.attempts);
        EXPECT_EQ(heard, request.lost);
        // A call that has given up must leave no spinner. The reset keeps one left by an endless
        // row from counting against the next.
        EXPECT_TRUE(!spinner || request.attempts == kEndless);
        spinner = false;
    }
}

// Registration goes out once. When its reply is lost, the identical body goes to the login path,
// and that success is what the caller hears.
TEST_F(RequestsTest, ARegistrationWhoseReplyIsLostSignsInInstead) {
    network.ForgetRequests();
    network.LoseReplies("register");
    Link().RegisterWithEmailAndPassward("a@b.cc", "secret", Flag());
    Settle();
    EXPECT_EQ(network.Count("register"), 1);
    EXPECT_EQ(network.LastBody("login"), network.LastBody("register"));
    EXPECT_EQ(heard, "true");
    EXPECT_EQ(Credentials().Read("talvypassward"), "secret");
}

TEST_F(RequestsTest, AFailedEmailSignInSaysWhyAndKeepsTheSession) {
    const auto signIn = [this] { Link().LoginWithEmailAndPassward("a@b.cc", "secret", Flag()); };
    EXPECT_EQ(Outcome("login", "<html>", signIn), "<Error> false");
    EXPECT_EQ(Outcome("login", Success("null"), signIn), "<error> false");
    EXPECT_EQ(Outcome("login", R"({"code":5012,"message":"Blocked"})", signIn), "<Blocked> false");
    // Code 5012 ends the session when start-up meets it, but not when it answers this sign-in.
    EXPECT_FALSE(GameZone::Instance().outGame);
    EXPECT_EQ(Credentials().Read("talvypassward"), std::nullopt);
}

// The submission and the first re-submit both fail, each ending in a prompt. The third attempt,
// made from the second prompt's action, is answered.
TEST_F(RequestsTest, TheReSubmitPromptSendsTheSameScoreAgain) {
    CutOff("pkResultV3", 2);
    Submit(SubmitScoreType::RoundOver);
    Settle();
    std::exchange(resubmit, {})();
    EXPECT_TRUE(spinner);
    Settle();
    EXPECT_EQ(heard, "<prompt> <prompt>");
    EXPECT_EQ(Outcome("pkResultV3", Success(R"({"pkSeqId":"S1"})"), std::exchange(resubmit, {})), "call");
    EXPECT_EQ(network.Requests("pkResultV3").front().body, network.LastBody("pkResultV3"));
}

TEST_F(RequestsTest, ARewardReportBringsTheWalletBackOrSaysThatItFailed) {
    const auto report = [this] { Report(); };
    EXPECT_EQ(Outcome("report",
                      Success(R"({"assets":[{"unit":"dollar","number":120},{"unit":"experience","number":500}]})"),
                      report),
              "true");
    EXPECT_EQ(Outcome("report", Success("null"), report), "true");
    EXPECT_EQ(Outcome("report", R"({"code":7,"message":"No"})", report), "<No> rejected");
    EXPECT_EQ(Outcome("report", "<html>", report), "<Server Error!!!> rejected");
    // Read after all four replies: the null data and the two failures left the 120 in place, and
    // the 500 experience was not taken over.
    EXPECT_EQ(UserInfo::Instance().Cash_T(), 120);
    EXPECT_EQ(UserInfo::Instance().Experience(), 0);

    EXPECT_EQ(Outcome("report", R"({"code":5001,"message":"Gone"})", report), "<Gone> rejected");
    // Code 5001 has just ended the session, so even a good reply leads to a rejection, this time
    // without a message.
    EXPECT_EQ(Outcome("report", Success("null"), report), "rejected");
    EXPECT_FALSE(spinner);
}

// Transport failures stop this kind of call after three attempts, but empty replies don't count
// towards that limit. Five are given here, each logs one event, and the sixth request is answered.
TEST_F(RequestsTest, AnEmptyReplyToAReportIsAskedAgainWithoutLimit) {
    network.Reply("/v2/reward/report", "", 5);
    Link().RewardReportData("storeDiamond", "", 0, 0, 10, 0, Flag(), false);
    Settle();
    EXPECT_EQ(heard, "true");
    EXPECT_EQ(Events(), std::vector<std::string>(5, "RewardReportBackDataError"));
}

TEST_F(RequestsTest, NoBrokenReplyPassesForAMatchAResultOrTheBaseData) {
    // Goes from text that isn't JSON, through wrong shapes and unusable codes, to a success whose
    // data lacks usable fields. The 100000 brackets can exhaust the stack of a parser that
    // recurses once per level.
    const std::string broken[] = {
        "",
        "<html>",
        R"({"code":0,"data":{"pkSeq)",
        std::string(100000, '['),
        "[]",
        "{}",
        R"({"code":"0","data":{}})",
        R"({"code":1e99})",
        Success("null"),
        Success("7"),
        Success("{}"),
        Success(R"({"bingoSourceNumbers":[1,2],"bingoCheckNumbers":null,"rankList":null,"conf":null})")};
    for (const std::string& reply : broken) {
        SCOPED_TRACE(reply.substr(0, 60));
        EXPECT_EQ(Outcome("pkDataV3", reply, [this] { AskForMatch(); }), "<Server Error!!!> error");
        EXPECT_FALSE(spinner);
        EXPECT_EQ(Outcome("pkResultV3", reply, [this] { Submit(SubmitScoreType::RoundOver); }),
                  "<Server Error!!!> rejected");
        // The second attempt, after a new sign-in, reaches the server.
        EXPECT_EQ(Outcome("baseData", reply, [this] { Link().BaseData(true, Says("call")); }),
                  "<Server Error!!!> call");
    }
}

// The second save waits until the first is accepted: after two failures n=1 has been sent three
// times before n=2 goes out once.
TEST_F(RequestsTest, SavesGoUpOneAtATimeInTheOrderMade) {
    CutOff("userDataReport", 2);
    Link().UpdateUserData(R"({"n":1})", Says("first"));
    Link().UpdateUserData(R"({"n":2})", Says("second"));
    Settle();

    std::vector<std::string> saves;
    for (const auto& sent : network.Requests("userDataReport"))
        saves.push_back(nlohmann::json::parse(sent.body).at("data"));
    EXPECT_THAT(saves, ElementsAre(R"({"n":1})", R"({"n":1})", R"({"n":1})", R"({"n":2})"));
    EXPECT_EQ(heard, "first second");
}
