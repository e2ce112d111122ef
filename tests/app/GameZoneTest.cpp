/*
 * Checks how the game zone singleton paces interstitials, draws challenge rewards, composes the
 * support mail, measures the screen and adds up assets. The fixture's helpers write a config into
 * the one shared instance and then read back its behaviour, so a result depends on the config set
 * last. The fixture's tests boot the app first, while the asset sums are static and need no
 * fixture.
 */
#include "app/GameZone.h"

#include "player/DataManager.h"
#include "server/TalvyGameLogin.h"
#include "support/LinkTest.h"

#include <climits>
#include <set>

using namespace game;
using testing::ElementsAre;

class GameZoneTest : public LinkTest {
public:
    static GameZone& Zone() { return GameZone::Instance(); }

    /// Which of the first nine rounds end in an interstitial.
    std::vector<int> RoundsWithAdverts(const MSGConfigData& config) {
        Zone().SetServerConfig(config);
        std::vector<int> rounds;
        // The loop variable is the zone's own round counter, so RoundOverCheck sees rounds 1 to 9
        // in turn.
        for (Zone().AllGameRound = 1; Zone().AllGameRound <= 9; ++Zone().AllGameRound) {
            int calls = 0;
            Zone().RoundOverCheck([&] { ++calls; });
            Frames(2);
            if (Visible("SampleAdvert")) {
                rounds.push_back(Zone().AllGameRound);
                // The advert has to be closed here, or it would still be visible and be counted
                // for the next round too.
                Tap("SampleAdvert/CloseBtn");
                Frames(2);
            }
            // Counted after the advert is gone, so the callback must run exactly once with or
            // without one.
            EXPECT_EQ(calls, 1);
        }
        return rounds;
    }

    static std::set<int> ChallengeRewards(int low, int high) {
        Zone().SetServerConfig({.minChallengeBounsReward = low, .maxChallengeBounsReward = high});
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(Zone().GetChallengeReward());
        return seen;
    }
};

TEST_F(GameZoneTest, InterstitialsFollowTheConfiguredCadence) {
    Boot();
    LoadSave();
    const auto every = [](int interval, int after) {
        return MSGConfigData{
            .showInterstitialAds = true, .interstitialAdsStartRound = after, .interstitialAdsIntervalRound = interval};
    };
    // The first advert comes one interval after the start round: 3 + 2 = 5, then 7 and 9.
    EXPECT_THAT(RoundsWithAdverts(every(2, 3)), ElementsAre(5, 7, 9));
    // An interval of 0 acts like 1, giving each round after 7.
    EXPECT_THAT(RoundsWithAdverts(every(0, 7)), ElementsAre(8, 9));
    // With INT_MIN as the start, a plain int subtraction of it from the round would overflow.
    EXPECT_EQ(RoundsWithAdverts(every(-1, INT_MIN)).size(), 9U);

    DataManager::Instance().SetUserPurchased(true);
    MSGConfigData config = every(1, 8);
    EXPECT_THAT(RoundsWithAdverts(config), ElementsAre());
    config.showInterstitialAdsForBuyer = true;
    EXPECT_THAT(RoundsWithAdverts(config), ElementsAre(9));
}

TEST_F(GameZoneTest, ChallengeRewardIsAMultipleOfTenWhateverTheBounds) {
    Boot();
    // The upper bound is exclusive, so 130 is not among the rewards.
    EXPECT_THAT(ChallengeRewards(100, 130), ElementsAre(100, 110, 120));
    // Rounding goes down to a ten, even below the lower bound: 95 becomes 90.
    EXPECT_THAT(ChallengeRewards(95, 96), ElementsAre(90));
    // When the bounds are reversed, the first one wins.
    EXPECT_THAT(ChallengeRewards(200, 100), ElementsAre(200));
    EXPECT_THAT(ChallengeRewards(INT_MIN, 5), ElementsAre(0));
}

TEST_F(GameZoneTest, SupportMailNamesTheAccountThatIsSignedInNow) {
    Boot();
    Zone().ClickSupport();
    TalvyGameLogin::Instance().PrefsLoginData(77, "token", "", "");
    Zone().ClickSupport();

    const std::string line(34, '-');
    // Index 1 is the second mail, opened after the login data changed, so the ID must be read at
    // the click.
    EXPECT_EQ(device.openedUrls.at(1), "mailto:support@kestrova.test?subject=Contact%20us&body=Contact%20us%0A%0A" +
                                           line +
                                           "%0AName:%20Kestrova%0AID:%2077%0AVersion:%201.0%0ASystem:%20Linux%206%0A" +
                                           line + "%0APlease%20tell%20us%20how%20can%20we%20help%20you:%0A");
}

TEST_F(GameZoneTest, MeasuresALongScreen) {
    options.screenWidth = 1080;
    for (const auto& [height, scale] : {std::pair{2340, 1.21875f}, {1920, 1.0f}}) {
        options.screenHeight = height;
        Boot();
        Zone().InitScreenScaleHeight();
        // 2340 / 1920 is 1.21875, which a float holds exactly, so plain equality works.
        EXPECT_EQ(Zone().PhoneScaleHeight, scale);
        EXPECT_EQ(Zone().isLongScreen, scale > 1);
    }
}

TEST(AssetAmountsTest, ExperienceAloneIsNothingToCollect) {
    // The two dollar entries would overflow an int and stop at INT_MAX instead; the ads entry
    // appears in none of the four fields.
    const AssetAmounts sum =
        GameZone::ConvertAssets({{"dollar", 5}, {"ads", 1}, {"dollar", INT_MAX}, {"bonus_cash", 2}, {"diamond", 3}});
    EXPECT_THAT(sum, testing::FieldsAre(INT_MAX, 2, 3, 0));
    EXPECT_FALSE(GameZone::ConvertAssets(MSGUnit{"experience", 20}).Any());
}
