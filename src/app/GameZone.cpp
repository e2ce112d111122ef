/*
 * Turns the server's configuration and the player's saved state into decisions, such as what
 * follows a round or which offer to open, and holds small services around them: analytics, layout
 * scaling, wallet sums and support mail. AllGameRoundAdd raises the round count that
 * RoundOverCheck later compares with the configured thresholds. InitScreenScaleHeight has to run
 * before the two adaptation methods, which do nothing until it has found a long screen.
 */
#include "app/GameZone.h"

#include "app/GameConfig.h"
#include "app/dialogs/BigMsgTipUICtrl.h"
#include "app/dialogs/TipMsgUICtrl.h"
#include "app/util/Saturate.h"
#include "engine/core/Random.h"
#include "engine/outside/Device.h"
#include "engine/outside/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "lobby/daily/ChallengeManager.h"
#include "lobby/popups/AppScoreUICtrl.h"
#include "lobby/store/OfferUICtrl.h"
#include "player/DataManager.h"
#include "player/UserInfo.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameLogin.h"
#include "services/SDKManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace game {

using namespace engine;

namespace {

/// Percent-encodes what may not stand in an address, and what would end the field of a mail link.
std::string EscapeUri(std::string_view text) {
    // `&`, `#` and `%` are left out on purpose: a raw `&` in the body would begin a new field of
    // the mail link.
    constexpr std::string_view kAllowed = "-._~:/?@!$'()*+,;=";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The range test keeps the result independent of the locale, so each byte of a UTF-8
        // character is escaped by itself. A space becomes %20 and a line break %0A.
        if ((byte < 128 && std::isalnum(byte)) || kAllowed.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace

void GameZone::SetServerConfig(const MSGConfigData& configData) {
    serverConfig = configData;
    // An interval of 0 is stored as 1, which makes every round past the start round due.
    if (serverConfig.interstitialAdsIntervalRound == 0) serverConfig.interstitialAdsIntervalRound = 1;
}

// At most one of the two is shown, the interstitial first. A rating passed over this way keeps its
// flag and can come after a later round. Whichever is shown takes over `call`, so it is not called
// here as well.
void GameZone::RoundOverCheck(const Action& call) {
    if (InterstitialDue()) {
        SDKManager::ShowInterstitialAd(call);
    } else if (RatingDue()) {
        // Cleared before the pop-up opens, so the rating is not due again until SetServerConfig
        // brings a configuration that turns it on.
        serverConfig.showFiveStar = false;
        AppScoreUICtrl::Instance().Show(call);
    } else if (call) {
        call();
    }
}

bool GameZone::InterstitialDue() const {
    // Widened to 64 bits so that an extreme start round from the server cannot overflow the
    // subtraction. With a start of 3 and an interval of 2, rounds 5, 7 and 9 are due, while round
    // 3 itself is not.
    const std::int64_t sinceStart = std::int64_t{AllGameRound} - serverConfig.interstitialAdsStartRound;
    const int interval = serverConfig.interstitialAdsIntervalRound;
    // The test for 0 must stay ahead of the remainder, because `serverConfig` is public and can be
    // set without SetServerConfig.
    return serverConfig.showInterstitialAds && sinceStart > 0 && (interval == 0 || sinceStart % interval == 0) &&
           (serverConfig.showInterstitialAdsForBuyer || !DataManager::Instance().UserPurchased());
}

bool GameZone::RatingDue() const {
    return serverConfig.showFiveStar && AllGameRound >= serverConfig.fiveStarStartRound &&
           DataManager::Instance().AppScore();
}

void GameZone::AssetsNotEnough() const {
    if (!InAppPurchase()) return;
    // Generic because the offers are of different types. The keys differ, so at most one offer
    // opens, and an unknown key opens none.
    const auto offerIf = [this](std::string_view key, auto& offer) {
        if (serverConfig.assetsNotEnoughPop == key) offer.Show(UIOpenType::ActiveClick, true, {});
    };
    offerIf("Store_starterPacker", StarterPackerUICtrl::Instance());
    offerIf("Store_specialOffer", SpecialOfferUICtrl::Instance());
    offerIf("Store_lastChanceOffer", LastChanceOfferUICtrl::Instance());
    offerIf("Store_timeSpecialOffer", TimeSpecialOfferUICtrl::Instance());
}

int GameZone::GetChallengeReward() const {
    const int drawn = Random::Get().Range(serverConfig.minChallengeBounsReward, serverConfig.maxChallengeBounsReward);
    // Integer division drops the last digit, so a draw of 137 pays 130 and one below 10 pays
    // nothing. A negative draw counts as 0.
    return std::max(drawn, 0) / 10 * 10;
}

bool GameZone::SetWithdrawPay(std::string_view dataJson) {
    const auto answer = TalvyGameCode::Payload<MSGBingoWithdrawPayData>(dataJson, false);
    // A reply that cannot be read leaves the earlier answer in force.
    if (answer) locationWithdraw = answer->canWithdraw;
    return answer.has_value();
}

bool GameZone::LocationWithdraw() const {
    if (!locationWithdraw) TipMsgUICtrl::Instance().Show("Your location is not supported");
    return locationWithdraw;
}

bool GameZone::ShowRewardVideo(std::function<void(bool)> call) {
    const bool ready = SDKManager::IsRewardVideoReady();
    if (ready)
        SDKManager::ShowRewardVideo(std::move(call));
    else
        BigMsgTipUICtrl::Instance().Show("Failed to load the video,please try again");
    return ready;
}

void GameZone::LogEvent(const std::string& eventType) {
    SDKManager::LogEvent(eventType);
}

void GameZone::LogEvent(const std::string& eventType, const std::string& eventContent) {
    SDKManager::LogEvent(eventType, eventContent);
}

void GameZone::LogAttribution() {
    const std::string& attribution = TalvyGameLogin::Instance().GetAttributionId();
    if (!attribution.empty()) LogEvent(GameConfig::ATTRIBUTION_EVENT, attribution);
}

bool GameZone::UserRemoveAd() {
    return UserInfo::Instance().RemoveAd();
}

void GameZone::AllGameRoundAdd() {
    AllGameRound = SaturatingSum(AllGameRound, 1);
    // The new count goes into the saved data first, because the save below, made when PlayGames
    // returns false, has to include it.
    DataManager::Instance().SetAllGameRound(AllGameRound);
    if (!ChallengeManager::Instance().PlayGames()) DataManager::Instance().SaveData();
    LogEvent("GameRound", std::to_string(AllGameRound));
}

void GameZone::InitScreenScaleHeight() {
    const Screen& screen = Screen::Get();
    // Layouts have a fixed width of 1242 units, so only the height varies. A screen of 1080 by
    // 2400 gives 2760 units, a scale of 1.25 and a half of 1380, and counts as long; 1080 by 1920
    // gives exactly 2208 and does not.
    PhoneUIHeight = static_cast<float>(screen.Height() * GameConfig::SCREEN_WIDTH) / static_cast<float>(screen.Width());
    PhoneScaleHeight = PhoneUIHeight / GameConfig::SCREEN_HEIGHT;
    PhoneUIHeightHalf = PhoneUIHeight * 0.5f;
    isLongScreen = PhoneUIHeight > GameConfig::SCREEN_HEIGHT;
}

void GameZone::PhoneTopHeightAdaptation(const Node& target) const {
    // Scales the distance from the top edge, with y counted from the centre. At a half of 1380 and
    // a scale of 1.25, a y of 1180 lies 200 below the top and moves to 250 below, at 1130. A
    // second call on the same node would scale it again.
    if (isLongScreen) target.SetY(PhoneUIHeightHalf + (target.Position().y - PhoneUIHeightHalf) * PhoneScaleHeight);
}

void GameZone::PhoneMiddleHeightAdaptation(const Node& target) const {
    // Scales the distance from the centre, so a y of 400 becomes 500 at a scale of 1.25 and 0
    // stays put. This too must be applied once per node.
    if (isLongScreen) target.SetY(target.Position().y * PhoneScaleHeight);
}

AssetAmounts GameZone::ConvertAssets(const std::vector<MSGUnit>& assetUnits) {
    AssetAmounts sum;
    // Repeated units add up, and a unit that matches none of the four is ignored.
    for (const auto& [unit, number] : assetUnits) {
        if (unit == units::kDollar) sum.cashT = SaturatingSum(sum.cashT, number);
        if (unit == units::kBonusCash) sum.cashF = SaturatingSum(sum.cashF, number);
        if (unit == units::kDiamond) sum.diamond = SaturatingSum(sum.diamond, number);
        if (unit == units::kExperience) sum.exp = SaturatingSum(sum.exp, number);
    }
    return sum;
}

AssetAmounts GameZone::ConvertAssets(const MSGUnit& assetUnit) {
    return ConvertAssets(std::vector{assetUnit});
}

void GameZone::ClickSupport() const {
    const DeviceFacts facts = Device::Get().Facts();
    const std::string body = fmt::format(
        "Contact us\n\n{0}\nName: {1}\nID: {2}\nVersion: {3}\nSystem: {4}\n{0}\nPlease tell us how can we help you:\n",
        std::string(34, '-'), facts.appName, TalvyUserId, facts.appVersion, facts.system);
    // The body is escaped as a whole, so line breaks and any `&` in the app's name stay inside
    // their field.
    if (!Device::Get().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::Get().supportAddress,
                                           EscapeUri("Contact us"), EscapeUri(body))))
        TipMsgUICtrl::Instance().Show("No mail program could be opened");
}

} // namespace game
