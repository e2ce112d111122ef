#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"

#include <string>

namespace game {

/// The one entry to the outside services: it starts them, fronts the adverts, and sends each analytics event to all
/// three of its receivers. No failure of theirs reaches the caller.
class SDKManager : public engine::Singleton<SDKManager> {
public:
    void Start();
    /// True when the app goes to the background.
    void OnApplicationPause(bool paused) const;

    static void LogEvent(const std::string& eventType);
    static void LogEvent(const std::string& eventType, const std::string& eventContent);
    static void RewardVideoShowStatues(const std::string& statuesDes) { LogEvent(statuesDes); }

    /// `AdMediationSdk` says what these do.
    static void RegisterRewardVideoAvailability(const engine::Delegate<bool>& call);
    static void RemoveRewardVideoAvailabilityAllListeners();
    static bool IsRewardVideoReady();
    static void ShowRewardVideo(std::function<void(bool)> completeCall);
    static bool IsInterstitialAdReady();
    static void LoadInterstitial() { IsInterstitialAdReady(); }
    static void ShowInterstitialAd(engine::Action completeCall);

    /// Two listeners for code outside the game.
    void RegisterSDKEventCall(std::function<void(const std::string&)> call) { eventCall_ = std::move(call); }
    void RegisterSDKDetailEventCall(std::function<void(const std::string&, const std::string&)> call) {
        detailEventCall_ = std::move(call);
    }
    void SDKEventCallInvoke(const std::string& eventType) const;
    void SDKDetailEventCallInvoke(const std::string& eventType, const std::string& eventInfo) const;

private:
    bool sdkStartInit_ = false;
    std::function<void(const std::string&)> eventCall_;
    std::function<void(const std::string&, const std::string&)> detailEventCall_;
};

} // namespace game
