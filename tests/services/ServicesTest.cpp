#include "app/GameZone.h"
#include "engine/Application.h"
#include "engine/outside/services/Analytics.h"
#include "engine/outside/services/Billing.h"
#include "engine/outside/services/Location.h"
#include "engine/outside/services/Social.h"
#include "platform/services/SampleAdverts.h"
#include "server/TalvyGameLogin.h"
#include "services/GPSManager.h"
#include "services/SDKManager.h"
#include "services/events/AnalyticsSdk.h"
#include "services/events/SocialSdk.h"
#include "support/LinkTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace game;
using engine::Billing;
using testing::ElementsAre;

class ServicesTest : public LinkTest {
public:
    /// The events that the stand-in for that service has logged.
    std::vector<std::string> LoggedEvents(const std::string& service) const {
        // For "social" the mark is "social: event ", and the rest of the line after it is the
        // event, name first. Lines without the mark are skipped, and a log that can't be opened
        // gives an empty list.
        const std::string mark = service + ": event ";
        std::ifstream log(DataDir() + "/services.log");
        std::vector<std::string> events;
        for (std::string line; std::getline(log, line);)
            if (const auto at = line.find(mark); at != std::string::npos)
                events.push_back(line.substr(at + mark.size()));
        return events;
    }

    void CheckLocation() {
        // The callback only counts, so two callers who share one check can still be told from a
        // single caller.
        GPSManager::Instance().StartGPS([this] { ++checksEnded; });
    }

    void Purchase() {
        Billing::Get().Purchase({"sku", "Starter Pack", "$4.99"},
                                [this](Billing::Outcome outcome) { outcomes.push_back(outcome); });
    }

    // Counts ended checks whether they succeeded or not; a test asks GPSManager for the result.
    int checksEnded = 0;
    std::vector<Billing::Outcome> outcomes;
};

TEST_F(ServicesTest, EventsWaitForAServiceThatIsNotReadyButRevenueDoesNot) {
    // With the login held nobody is signed in, which is why the player's fields in the report
    // below are empty or 0. Start runs no frame, so the calls that follow come before the services
    // have had one in which to get ready.
    network.HoldRequests("login");
    Start();
    SDKManager::LogEvent("FullHouse");
    SDKManager::LogEvent("GameRound", "3");
    AnalyticsSdk::Instance().LogExtraEvent("ad_revenue", 1);
    SocialSdk::Instance().RegisterInitCall(&SocialSdk::LogCompletedRegistrationEvent);
    Settle();

    // ElementsAre allows no further entries, so the ad_revenue event must be missing here: unlike
    // the two before it, it isn't kept for later.
    EXPECT_THAT(LoggedEvents("analytics"),
                ElementsAre(R"(FullHouse FullHouse="FullHouse")", R"(GameRound GameRound="3")"));
    // The registration call was handed over last but is expected first, ahead of the events that
    // were waiting.
    EXPECT_THAT(LoggedEvents("social"),
                ElementsAre(testing::StartsWith("fb_mobile_complete_registration"),
                            R"(FullHouse fb_description="FullHouse")", R"(GameRound fb_description="3")"));
    const engine::HttpRequest first = network.Requests("event_report").at(0);
    EXPECT_THAT(first.url, testing::EndsWith("/adjust/event_report?encrypted=false"));
    // Compared as text, so the order of the fields counts too. The timestamp is the default start
    // of the clock, 2025-03-07T12:00:00Z, in milliseconds: 1741348800 s times 1000. It is exact
    // because the event was logged before any frame ran.
    EXPECT_EQ(
        first.body,
        R"({"uid":"","uname":"","email":"","fb_id":"","device_id":"defult_device_id","android_id":"none","device_type":"Desk",)"
        R"("platform":"android","os_version":"Linux 6","app_version":"1.0","app_id":"kestrova","app_name":"kestrova","game_id":"",)"
        R"("store_id":"com.talvy.kestrova","country":"US","language":"English","user_create_ts":0,"last_login_ts":0,"ip":"",)"
        R"("network":"wifi","event_type":"FullHouse","timestamp":1741348800000,"conversion":"","ads_data":null,)"
        R"("purchase_data":null,"revenue":0.0,"remark":""})");
}

TEST_F(ServicesTest, TheLatestPushTokenTravelsWithEveryRequest) {
    Boot();
    engine::Analytics::Get().tokenReceived("first");
    engine::Analytics::Get().tokenReceived("second");
    // Any request would do, since the token sits in the common parameters and not in the request's
    // own.
    TalvyGameLogin::Instance().BingoCashRecord({});
    EXPECT_EQ(LastSent("cashList")["commonParam"]["pushToken"], "second");
}

TEST_F(ServicesTest, EveryCallerOfTheLocationCheckHearsOfItsEnd) {
    Boot();
    // Three attempts are lost and three are counted in all, although two callers asked: the second
    // joins the check that is under way.
    network.LoseRequests("withdrawPayCheck", 3);
    CheckLocation();
    CheckLocation();
    EXPECT_EQ(checksEnded, 0);
    Settle();
    EXPECT_EQ(checksEnded, 2);
    EXPECT_EQ(network.Count("withdrawPayCheck"), 3);

    // The reply arrives but carries code 7, so this check ends by refusal and not by a lost
    // connection. The rule serves one request, which leaves the next check to the real server.
    network.Reject("withdrawPayCheck", 7, "No", 1);
    CheckLocation();
    Settle();
    EXPECT_EQ(checksEnded, 3);
    EXPECT_EQ(Message(), "");
    // Written as one negated "or", so both flags have to be false.
    EXPECT_FALSE(GPSManager::Instance().CheckSuccess() || GameZone::Instance().locationWithdraw);

    CheckLocation();
    Settle();
    EXPECT_TRUE(GPSManager::Instance().CheckSuccess() && GameZone::Instance().LocationWithdraw());
    EXPECT_EQ(LastSent("withdrawPayCheck")["commonParam"]["latitude"], 30.25);
}

TEST_F(ServicesTest, ALocationServiceThatNeverStartsIsGivenUp) {
    // Once started, this service stays at Starting until someone stops it, so it never offers a
    // position.
    struct Stuck : engine::Location {
        bool EnabledByUser() const override { return true; }
        void Start(float) override { status = Status::Starting; }
        void Stop() override { status = Status::Stopped; }
        Status GetStatus() const override { return status; }
        Position LastPosition() const override { return {}; }
        Status status = Status::Stopped;
    } stuck;
    Boot();
    // Declared after `stuck` and therefore destroyed before it, so the provider never outlives the
    // service it refers to.
    const engine::Provide<engine::Location> provide(stuck);
    CheckLocation();
    // A time limit takes the place of Settle here, because the check ends by giving up on the
    // service and not by the end of a chain of requests.
    Until([this] { return checksEnded == 1; }, 21);
    EXPECT_EQ(stuck.status, Stuck::Status::Stopped);
    EXPECT_EQ(network.Count("withdrawPayCheck"), 0);
}

TEST_F(ServicesTest, ATestPurchaseIsBoughtOrCancelled) {
    Boot();
    Purchase();
    // A superset, because the dialog may show other texts as well, such as those on its buttons.
    EXPECT_THAT(Texts("TestPurchase"),
                testing::IsSupersetOf({"Starter Pack", "$4.99", "This is only a test.\nNo money is charged."}));
    TapWhenReady("TestPurchase/CloseBtn");
    Purchase();
    TapWhenReady("TestPurchase/BuyBtn");
    // Outcomes are kept in order of arrival: closing the dialog answers the first purchase, buying
    // answers the second.
    EXPECT_THAT(outcomes, ElementsAre(Billing::Outcome::Cancelled, Billing::Outcome::Bought));
    EXPECT_FALSE(Visible("TestPurchase"));
}

TEST_F(ServicesTest, WithoutTheSandboxThereIsNoStoreNoLocationAndNoAdvert) {
    // Start copies this into the settings, so it has to be set before Boot.
    options.sandbox = false;
    Boot();
    bool continued = false;
    Purchase();
    CheckLocation();
    SDKManager::ShowInterstitialAd([&] { continued = true; });
    // Any call of this callback fails the test; the player hears of the missing video through the
    // tip checked below.
    GameZone::ShowRewardVideo([](bool) { ADD_FAILURE(); });
    Settle();

    EXPECT_THAT(outcomes, ElementsAre(Billing::Outcome::Unavailable));
    EXPECT_EQ(checksEnded, 1);
    EXPECT_TRUE(continued);
    EXPECT_THAT(Texts("BigMsgTipUI"), testing::Contains("Failed to load the video,please try again"));
    // Counts can't be negative, so a sum of 0 means that neither request was sent.
    EXPECT_EQ(network.Count("withdrawPayCheck") + network.Count("event_report"), 0);
}

TEST_F(ServicesTest, APauseReachesTheAdvertsAndThenTheSocialNetwork) {
    using Heard = std::vector<std::string>;
    // Both doubles write into one list, as two separate lists couldn't show which of them heard of
    // the pause first.
    struct Adverts : platform::SampleAdverts {
        explicit Adverts(Heard& heard) : SampleAdverts(false), heard(heard) {}
        void SetPaused(bool paused) override { heard.push_back(paused ? "adverts pause" : "adverts resume"); }
        Heard& heard;
    };
    struct Social : engine::Social {
        explicit Social(Heard& heard) : heard(heard) {}
        void Start(engine::Action) override {}
        bool Ready() const override { return true; }
        void ActivateApp() override {}
        void SetPaused(bool paused) override { heard.push_back(paused ? "social pause" : "social resume"); }
        void LogAppEvent(const std::string&, std::optional<double>, const engine::EventParameters&) override {}
        void SignIn(const std::vector<std::string>&, std::function<void(std::optional<std::string>)>) override {}
        void SignOut() override {}
        Heard& heard;
    };
    Heard heard;
    Adverts adverts(heard);
    Social social(heard);
    Boot();
    const engine::Provide<engine::Adverts> provideAdverts(adverts);
    const engine::Provide<engine::Social> provideSocial(social);
    // No frame runs between these signals and the check, so the pause has to reach both services
    // within the call itself.
    engine::Application::Get().pauseChanged(true);
    engine::Application::Get().pauseChanged(false);
    EXPECT_THAT(heard, ElementsAre("adverts pause", "social pause", "adverts resume", "social resume"));
}
