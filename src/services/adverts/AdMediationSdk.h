#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "engine/outside/services/Adverts.h"

namespace game {

/// The bridge to the advert service: it keeps an interstitial loaded, shows either kind of advert, and turns each
/// impression into revenue reports. The game reaches it through `SDKManager`.
class AdMediationSdk : public engine::Singleton<AdMediationSdk>, public engine::Tracked {
public:
    enum class BannerState { None, Loading, Completed };

    /// Hears how each showing goes.
    std::function<void(const std::string&)> VideoAdShowStatues;

    void Init();
    static void OnApplicationPause(bool paused);

    /// `call` hears at once whether a video is ready, and then of every change.
    void RegisterRewardVideoAvailability(const engine::Delegate<bool>& call);
    void RemoveRewardVideoAvailabilityAllListeners() { rewardVideoAvailability_.Clear(); }
    bool IsRewardVideoReady() const;
    /// Calls back when the video closes, with whether it earned its reward; never when none is ready.
    void ShowRewardVideo(std::function<void(bool)> completeCall);

    /// Starts a load when none is.
    bool IsInterstitialAdReady() const;
    void LoadInterstitial() const;
    /// Calls back as soon as the advert is on screen, or at once when there is none.
    void ShowInterstitialAd(engine::Action completeCall);

    void LoadBanner();
    /// Loads it instead, when it isn't loaded.
    void ShowBanner();
    void HideBanner() const;
    void DestroyBanner();
    void LoadDemandRewardVideo() const;
    void ShowDemandRewardVideo() const;
    static void LoadConsentView();
    static void ShowConsentView();
    bool IsConsentViewLoadSuccess() const { return isConsentViewLoadSuccess_; }

private:
    void ListenToVideos(engine::Adverts& service);
    void ListenToInterstitials(engine::Adverts& service);
    void VideoClosed();
    void InterstitialAnswered(const char* status);
    void Report(const char* status) const;

    bool sdkInit_ = false;
    bool videoAdRewardGet_ = false;
    bool isConsentViewLoadSuccess_ = false;
    BannerState cmnBanner_ = BannerState::None;
    engine::Event<bool> rewardVideoAvailability_;
    engine::OneShot<bool> videoComplete_;
    engine::OneShot<> interstitialAdClosed_;
};

} // namespace game
