/*
 * Checks the reward for a video, the revenue events with their milestones, the reloading of
 * interstitials and the icons that show availability. Tests either play the sample advert by
 * waiting and tapping, or raise the signals of Adverts themselves, and then look at the events
 * reported. Revenue adds up in DataManager, and milestones need a loaded save, so LoadSave comes
 * before those checks.
 */
#include "engine/outside/services/Adverts.h"

#include "app/GameZone.h"
#include "player/DataManager.h"
#include "services/adverts/RevenueEventLog.h"
#include "services/adverts/VideoAdAvailabilityUIManager.h"
#include "support/LinkTest.h"

#include <nlohmann/json.hpp>

using namespace game;
using engine::Adverts;
using testing::ElementsAre;

class AdvertsTest : public LinkTest {
public:
    std::vector<bool> WatchVideo(double seconds) {
        std::vector<bool> answers;
        network.ForgetRequests();
        GameZone::ShowRewardVideo([&](bool rewarded) { answers.push_back(rewarded); });
        Wait(seconds);
        // The answer is due only after the advert is closed, however long it was watched.
        EXPECT_TRUE(answers.empty());
        Tap("SampleAdvert/CloseBtn");
        Wait(6);
        return answers;
    }
};

// The limit for the reward lies between 4.5 and 5.2 seconds. Revenue counts for both videos: at
// 0.012 each they pass one cent, then two, and add up to 0.024.
TEST_F(AdvertsTest, AVideoEarnsItsRewardOnlyWhenWatchedToTheEnd) {
    Boot();
    LoadSave("{}");
    EXPECT_THAT(WatchVideo(4.5), ElementsAre(false));
    EXPECT_THAT(Events(), ElementsAre("StartVideoAd", "ad_revenue", "ad_revenue_1", "VideoClosed_Not_Complete"));
    EXPECT_THAT(WatchVideo(5.2), ElementsAre(true));
    EXPECT_THAT(Events(),
                ElementsAre("StartVideoAd", "ad_revenue", "ad_revenue_2", "SuccessVideoAd", "VideoClosed_Complete"));
    EXPECT_TRUE(LastSent("event_report")["ads_data"].is_null());
    EXPECT_FLOAT_EQ(DataManager::Instance().TotalRevenue(), 0.024f);
}

// The first impression has a figure but no save, the second a save but no figure. Either way just
// the plain event is sent, with no milestone.
TEST_F(AdvertsTest, RevenueNeedsAFigureAndALoadedSave) {
    Boot();
    Adverts::Get().impression({.revenue = 0.05});
    LoadSave("{}");
    Adverts::Get().impression({.auctionId = "A", .conversionValue = 2});
    EXPECT_THAT(Events(), ElementsAre("ad_revenue", "ad_revenue"));
    EXPECT_TRUE(LastSent("event_report")["remark"].is_null());
    EXPECT_EQ(
        LastSent("event_report")["ads_data"],
        R"({"auctionId":"A","adUnit":"","country":"","ab":"","segmentName":"","placement":"","adNetwork":"","instanceName":"",)"
        R"("instanceId":"","revenue":null,"precision":"","lifetimeRevenue":null,"encryptedCPM":"","conversionValue":2})");
}

TEST_F(AdvertsTest, MilestonesGoByTheCentUpToTwentyAndThenByTens) {
    struct Case {
        float total, gain;
        // A lastCent below firstCent means no single cents, as for 0.20 + 0.10, which reaches only
        // 30.
        int firstCent, lastCent;
        std::vector<int> tens;
    };
    // The last four are totals for which total + (0.2 - total) isn't 0.2.
    const Case cases[] = {
        {0, 0.05f, 1, 5},      {0.18f, 0.05f, 19, 20}, {0.2f, 0.1f, 1, 0, {30}}, {0.195f, 0.22f, 20, 20, {30, 40}},
        {0.011f, 0.2f, 2, 20}, {0.018f, 0.2f, 2, 20},  {0.034f, 0.2f, 4, 20},    {0.026f, 0.2f, 3, 20}};
    Boot();
    LoadSave("{}");
    for (const Case& c : cases) {
        std::vector<std::string> wanted;
        for (int cent = c.firstCent; cent <= c.lastCent; ++cent) wanted.push_back("ad_revenue_" + std::to_string(cent));
        for (const int cents : c.tens) wanted.push_back("ad_revenue_" + std::to_string(cents));

        network.ForgetRequests();
        DataManager::Instance().SetPlayerAdRevenue(c.total);
        RevenueEventLog::AddAdRevenue(c.gain);
        EXPECT_EQ(Events(), wanted) << c.total;
        EXPECT_FLOAT_EQ(DataManager::Instance().PlayerAdRevenue(), c.total + c.gain);
    }
}

TEST_F(AdvertsTest, AnInterstitialIsLoadedAgainUnlessThereIsNoneToBeHad) {
    options.sandbox = false;
    Boot();
    // This service fails every load with "no adverts", so each failure heard after the first is one more load.
    for (const auto& [code, loads] : {std::pair{508, 0}, {509, 0}, {1035, 1}}) {
        int failures = 0;
        const engine::Lifetime listening;
        // Raised before the listener is added, so it isn't counted itself. Code 1035 leads to one
        // more load, and the failure of that load to none.
        Adverts::Get().interstitialLoadFailed(code);
        Adverts::Get().interstitialLoadFailed.Add(listening.Guard([&](int) { ++failures; }));
        Settle();
        EXPECT_EQ(failures, loads) << code;
    }
}

TEST_F(AdvertsTest, IconsShowWhetherAVideoIsReady) {
    Boot();
    const auto loading = engine::Node::Create("Loading");
    const auto advert = engine::Node::Create("Advert");
    VideoAdAvailabilityUIManager::Instance().AddLoadingIcon(loading);
    VideoAdAvailabilityUIManager::Instance().AddAdIcon(advert);
    Frames(5);
    EXPECT_TRUE(advert.IsActive() && !loading.IsActive());

    Adverts::Get().videoAvailabilityChanged(false);
    EXPECT_TRUE(loading.IsActive() && !advert.IsActive());
    Frames(60);
    EXPECT_EQ(loading.Rotation(), -180);
    // The icon turns 3 degrees a frame. Two more frames give 177 and not 174, which is -186 plus a
    // full turn, as one frame goes into the jump from -180 to 180.
    Frames(2);
    EXPECT_EQ(loading.Rotation(), 177);
}
