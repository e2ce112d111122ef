/*
 * Passes the game's calls on to the advert, analytics and social services. Start initialises them
 * and hooks the advert statuses to LogEvent, so that a status from AdMediationSdk comes back
 * through RewardVideoShowStatues and goes out by FanOut like an event of the game's own. Pauses
 * are passed on only after Start has run to its end. The advert methods are plain forwards.
 */
#include "services/SDKManager.h"

#include "services/Swallow.h"
#include "services/adverts/AdMediationSdk.h"
#include "services/events/AnalyticsSdk.h"
#include "services/events/SocialSdk.h"
#include "services/events/TalvyEventCall.h"

namespace game {

namespace {
// The receivers take different details: TalvyEventCall gets `remark`, the social and analytics
// services get `content`.
void FanOut(const std::string& eventType, const std::string& remark, const std::string& content) {
    Swallow([&] {
        TalvyEventCall::Instance().LogEvent(eventType, remark);
        SocialSdk::Instance().LogAppEvent(eventType, content);
        AnalyticsSdk::Instance().LogEvent(eventType, content);
    });
}
} // namespace

void SDKManager::Start() {
    Swallow([this] {
        AnalyticsSdk::Instance().Init();
        SocialSdk::Instance().Init();
        AdMediationSdk::Instance().Init();
        // From here on, AdMediationSdk's statuses are logged as events; while the hook is empty,
        // its Report drops them.
        AdMediationSdk::Instance().VideoAdShowStatues = RewardVideoShowStatues;
        // Set last: an exception above skips it, and OnApplicationPause then stays inert.
        sdkStartInit_ = true;
    });
}

void SDKManager::OnApplicationPause(bool paused) const {
    if (!sdkStartInit_) return;
    AdMediationSdk::OnApplicationPause(paused);
    SocialSdk::OnApplicationPause(paused);
}

void SDKManager::LogEvent(const std::string& eventType) {
    // Without details the type doubles as content: "StartVideoAd" goes out with an empty remark to
    // the first receiver and with the content "StartVideoAd" to the others.
    FanOut(eventType, "", eventType);
}

void SDKManager::LogEvent(const std::string& eventType, const std::string& eventContent) {
    FanOut(eventType, eventContent, eventContent);
}

void SDKManager::RegisterRewardVideoAvailability(const engine::Delegate<bool>& call) {
    AdMediationSdk::Instance().RegisterRewardVideoAvailability(call);
}

void SDKManager::RemoveRewardVideoAvailabilityAllListeners() {
    AdMediationSdk::Instance().RemoveRewardVideoAvailabilityAllListeners();
}

bool SDKManager::IsRewardVideoReady() {
    return AdMediationSdk::Instance().IsRewardVideoReady();
}

void SDKManager::ShowRewardVideo(std::function<void(bool)> completeCall) {
    AdMediationSdk::Instance().ShowRewardVideo(std::move(completeCall));
}

// Not a mere question: when no advert is ready it also asks for one, which is how LoadInterstitial
// in the header does its work.
bool SDKManager::IsInterstitialAdReady() {
    return AdMediationSdk::Instance().IsInterstitialAdReady();
}

void SDKManager::ShowInterstitialAd(engine::Action completeCall) {
    AdMediationSdk::Instance().ShowInterstitialAd(std::move(completeCall));
}

void SDKManager::SDKEventCallInvoke(const std::string& eventType) const {
    // Does nothing until a listener has been registered; a second registration replaces the first.
    if (eventCall_) eventCall_(eventType);
}

void SDKManager::SDKDetailEventCallInvoke(const std::string& eventType, const std::string& eventInfo) const {
    if (detailEventCall_) detailEventCall_(eventType, eventInfo);
}

} // namespace game
