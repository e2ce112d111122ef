#include "app/GameZone.h"

#include "app/GameConfig.h"
#include "app/util/Saturate.h"
#include "engine/core/Random.h"
#include "engine/outside/Device.h"
#include "engine/outside/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace game {

using namespace engine;

namespace {

/// Percent-encodes what may not stand in an address, and what would end the field of a mail link.
std::string EscapeUri(std::string_view text) {
    constexpr std::string_view kAllowed = "-._~:/?@!$'()*+,;=";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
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
    if (serverConfig.interstitialAdsIntervalRound == 0) serverConfig.interstitialAdsIntervalRound = 1;
}

void GameZone::RoundOverCheck(const Action& call) {
    // PENDING(SDKManager): the interstitial and the rating pop-up
    if (call) call();
}

void GameZone::AssetsNotEnough() const {}

int GameZone::GetChallengeReward() const {
    const int drawn = Random::Get().Range(serverConfig.minChallengeBounsReward, serverConfig.maxChallengeBounsReward);
    return std::max(drawn, 0) / 10 * 10;
}

bool GameZone::SetWithdrawPay(std::string_view) {
    return false;
}
bool GameZone::LocationWithdraw() const {
    return locationWithdraw;
}
bool GameZone::ShowRewardVideo(std::function<void(bool)>) {
    return false;
}
void GameZone::LogEvent(const std::string&) {}
void GameZone::LogEvent(const std::string&, const std::string&) {}
void GameZone::LogAttribution() {}
bool GameZone::UserRemoveAd() {
    return false;
}
void GameZone::AllGameRoundAdd() {
    ++AllGameRound;
}

void GameZone::InitScreenScaleHeight() {
    const Screen& screen = Screen::Get();
    PhoneUIHeight = static_cast<float>(screen.Height() * GameConfig::SCREEN_WIDTH) / static_cast<float>(screen.Width());
    PhoneScaleHeight = PhoneUIHeight / GameConfig::SCREEN_HEIGHT;
    PhoneUIHeightHalf = PhoneUIHeight * 0.5f;
    isLongScreen = PhoneUIHeight > GameConfig::SCREEN_HEIGHT;
}

void GameZone::PhoneTopHeightAdaptation(const Node& target) const {
    if (isLongScreen) target.SetY(PhoneUIHeightHalf + (target.Position().y - PhoneUIHeightHalf) * PhoneScaleHeight);
}

void GameZone::PhoneMiddleHeightAdaptation(const Node& target) const {
    if (isLongScreen) target.SetY(target.Position().y * PhoneScaleHeight);
}

AssetAmounts GameZone::ConvertAssets(const std::vector<MSGUnit>& assetUnits) {
    AssetAmounts sum;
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
    Device::Get().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::Get().supportAddress,
                                      EscapeUri("Contact us"), EscapeUri(body)));
}

} // namespace game
