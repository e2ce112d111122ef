/*
 * Drives rewarded videos, interstitials and banners through the engine's Adverts service. Init
 * starts the service and attaches listeners; sdkInit_ turns true when the service reports that it
 * has started, and most requests are held back until then. The show methods store the caller's
 * callback, and the service's later signals run it and report a status through VideoAdShowStatues.
 * Interstitials are loaded ahead: at the start, after each closing, and when a readiness check
 * finds none.
 */
#include "services/adverts/AdMediationSdk.h"

#include "engine/outside/Settings.h"
#include "services/adverts/RevenueEventLog.h"
#include "services/events/TalvyEventCall.h"

namespace game {

using engine::Adverts;

namespace {
constexpr auto START_SEE_REWARD_VIDEO = "StartVideoAd";
constexpr auto SUCCESS_SEE_REWARD_VIDEO = "SuccessVideoAd";
constexpr auto FAILED_SEE_REWARD_VIDEO = "FailedVideoAd";
constexpr auto SUCCESS_SEE_INTERSTITIAL_VIDEO = "SuccessInterstitialAd";
constexpr auto FAILED_SEE_INTERSTITIAL_VIDEO = "FailedInterstitialAd";
// Loading, asking and showing must name the same id, so they share this constant.
constexpr auto DEMANDREWARDVIDEOID = "0";
constexpr auto kConsentViewType = "pre";
} // namespace

void AdMediationSdk::Init() {
    Adverts& service = Adverts::Get();
    TalvyEventCall::Instance().SetDeviceId(service.AdvertisingId());
    service.EnableClientCallbacks();
    service.ValidateIntegration();
    service.Start(engine::Settings::Get().advertKey, {Adverts::Unit::RewardedVideo, Adverts::Unit::Interstitial});

    service.started.Add(Guard([this] {
        // Must come before the load, since LoadInterstitial does nothing while this is false.
        sdkInit_ = true;
        LoadInterstitial();
    }));
    ListenToVideos(service);
    ListenToInterstitials(service);
    service.impression.Add(&RevenueEventLog::Impression);
    service.bannerLoaded.Add(Guard([this] {
        // Counts only while a load is awaited: if DestroyBanner has set the state to None in the
        // meantime, a late signal doesn't bring it back to Completed.
        if (cmnBanner_ == BannerState::Loading) cmnBanner_ = BannerState::Completed;
    }));
    service.consentViewLoaded.Add(Guard([this](bool loaded) { isConsentViewLoadSuccess_ = loaded; }));
}

void AdMediationSdk::ListenToVideos(Adverts& service) {
    service.videoAvailabilityChanged.Add(Guard([this](bool available) { rewardVideoAvailability_(available); }));
    service.videoStarted.Add(Guard([this] { Report(START_SEE_REWARD_VIDEO); }));
    service.videoRewarded.Add(Guard([this] {
        // Only noted here; the caller hears of the reward in VideoClosed, once the video is gone.
        videoAdRewardGet_ = true;
        Report(SUCCESS_SEE_REWARD_VIDEO);
    }));
    service.videoShowFailed.Add(Guard([this] { Report(FAILED_SEE_REWARD_VIDEO); }));
    service.videoClosed.Add(this, &AdMediationSdk::VideoClosed);
}

void AdMediationSdk::ListenToInterstitials(Adverts& service) {
    service.interstitialLoadFailed.Add(Guard([this](int code) {
        // A failed load is tried again at once, except when the service has no advert to give,
        // where asking again could go round in circles. The next readiness check then asks anew.
        if (code != Adverts::kServerHasNoData && code != Adverts::kNoAdvertsToShow) LoadInterstitial();
    }));
    service.interstitialShown.Add(Guard([this] { InterstitialAnswered(SUCCESS_SEE_INTERSTITIAL_VIDEO); }));
    service.interstitialShowFailed.Add(Guard([this] { InterstitialAnswered(FAILED_SEE_INTERSTITIAL_VIDEO); }));
    service.interstitialClosed.Add(Guard([this] {
        interstitialAdClosed_();
        LoadInterstitial();
    }));
}

void AdMediationSdk::OnApplicationPause(bool paused) {
    Adverts::Get().SetPaused(paused);
}

// Tells the new listener the present state straight away, because the service's signal comes only
// with a change. Before the service has started that is false.
void AdMediationSdk::RegisterRewardVideoAvailability(const engine::Delegate<bool>& call) {
    rewardVideoAvailability_.Add(call);
    call(IsRewardVideoReady());
}

bool AdMediationSdk::IsRewardVideoReady() const {
    return sdkInit_ && Adverts::Get().VideoAvailable();
}

// If no video is ready, `completeCall` is dropped without being run, so callers should ask
// IsRewardVideoReady first. ShowInterstitialAd differs: it runs its callback even then.
void AdMediationSdk::ShowRewardVideo(std::function<void(bool)> completeCall) {
    if (!IsRewardVideoReady()) return;
    videoComplete_ = std::move(completeCall);
    // Clears what a reward signal after the last closing may have left, so that it isn't credited
    // to this video.
    videoAdRewardGet_ = false;
    Adverts::Get().ShowVideo();
}

void AdMediationSdk::VideoClosed() {
    // Reads and clears the flag in one step, before the callback runs, so a callback that shows
    // another video starts without an old reward.
    const bool rewarded = std::exchange(videoAdRewardGet_, false);
    TalvyEventCall::Instance().LogEvent(
        rewarded ? TalvyEventType::VideoClosed_Complete : TalvyEventType::VideoClosed_NotComplete, "");
    videoComplete_(rewarded);
}

// Asking has a side effect: if none is ready, a load is requested. Readiness is then read afresh,
// so the answer is true only if the advert is there by now.
bool AdMediationSdk::IsInterstitialAdReady() const {
    if (!sdkInit_) return false;
    if (!Adverts::Get().InterstitialReady()) LoadInterstitial();
    return Adverts::Get().InterstitialReady();
}

void AdMediationSdk::LoadInterstitial() const {
    if (sdkInit_) Adverts::Get().LoadInterstitial();
}

void AdMediationSdk::ShowInterstitialAd(engine::Action completeCall) {
    if (IsInterstitialAdReady()) {
        interstitialAdClosed_ = std::move(completeCall);
        Adverts::Get().ShowInterstitial();
    } else {
        LoadInterstitial();
        // With nothing to show, the caller goes on at once and doesn't wait for the load. An empty
        // callback is allowed.
        if (completeCall) completeCall();
    }
}

// Runs the caller's callback as soon as the advert is shown or has failed to show, without waiting
// for it to close, and then reports the status.
void AdMediationSdk::InterstitialAnswered(const char* status) {
    interstitialAdClosed_();
    Report(status);
}

// Serves videos and interstitials alike. The hook may be empty; SDKManager fills it after Init.
void AdMediationSdk::Report(const char* status) const {
    if (VideoAdShowStatues) VideoAdShowStatues(status);
}

void AdMediationSdk::LoadBanner() {
    if (!sdkInit_) return;
    // Stays so until bannerLoaded arrives, and only then does ShowBanner show the banner.
    cmnBanner_ = BannerState::Loading;
    Adverts::Get().Banner(Adverts::BannerAction::Load);
}

// Shows a banner that has finished loading; in another state the call only asks for a load.
// HideBanner leaves the state alone, so a hidden banner can be shown again without loading.
void AdMediationSdk::ShowBanner() {
    if (cmnBanner_ == BannerState::Completed)
        Adverts::Get().Banner(Adverts::BannerAction::Show);
    else
        LoadBanner();
}

void AdMediationSdk::HideBanner() const {
    if (sdkInit_) Adverts::Get().Banner(Adverts::BannerAction::Hide);
}

void AdMediationSdk::DestroyBanner() {
    // The state is reset even before the service has started, so the next ShowBanner begins with a
    // load.
    cmnBanner_ = BannerState::None;
    if (sdkInit_) Adverts::Get().Banner(Adverts::BannerAction::Destroy);
}

void AdMediationSdk::LoadDemandRewardVideo() const {
    if (sdkInit_) Adverts::Get().LoadDemandVideo(DEMANDREWARDVIDEOID);
}

// Shows only what is already available and doesn't load by itself, so LoadDemandRewardVideo has to
// come first.
void AdMediationSdk::ShowDemandRewardVideo() const {
    if (sdkInit_ && Adverts::Get().DemandVideoAvailable(DEMANDREWARDVIDEOID))
        Adverts::Get().ShowDemandVideo(DEMANDREWARDVIDEOID);
}

// Unlike the banner and video requests, this doesn't wait for sdkInit_. The outcome arrives
// through consentViewLoaded and is kept in isConsentViewLoadSuccess_.
void AdMediationSdk::LoadConsentView() {
    Adverts::Get().LoadConsentView(kConsentViewType);
}

void AdMediationSdk::ShowConsentView() {
    Adverts::Get().ShowConsentView(kConsentViewType);
}

} // namespace game
