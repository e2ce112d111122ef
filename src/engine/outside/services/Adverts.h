#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <optional>
#include <string>

namespace engine {

/// One advert that was shown, as the advert service accounts for it. Revenue is in dollars.
struct AdvertImpression {
    std::string auctionId;
    std::string adUnit;
    std::string country;
    std::string ab;
    std::string segmentName;
    std::string placement;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;
    std::optional<int> conversionValue;
};

/// The outside service that supplies adverts. No event is raised from within a call.
class Adverts : public Service<Adverts> {
public:
    enum class Unit { RewardedVideo, Interstitial };
    enum class BannerAction { Load, Show, Hide, Destroy };

    /// Two of the codes of `interstitialLoadFailed`.
    static constexpr int kServerHasNoData = 508;
    static constexpr int kNoAdvertsToShow = 509;

    virtual ~Adverts() = default;

    virtual std::string AdvertisingId() const = 0;
    virtual void EnableClientCallbacks() = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Start(const std::string& appKey, std::initializer_list<Unit> units) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual bool VideoAvailable() const = 0;
    virtual void ShowVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool InterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // Extras that a service need not have.

    /// The standard banner at the bottom of the screen.
    virtual void Banner(BannerAction) {}
    /// A rewarded video from one named source.
    virtual void LoadDemandVideo(const std::string& /*instance*/) {}
    virtual bool DemandVideoAvailable(const std::string& /*instance*/) const { return false; }
    virtual void ShowDemandVideo(const std::string& /*instance*/) {}
    virtual void LoadConsentView(const std::string& /*type*/) {}
    virtual void ShowConsentView(const std::string& /*type*/) {}

    Event<> started;
    Event<bool> videoAvailabilityChanged;
    Event<> videoStarted;
    Event<> videoRewarded;
    Event<> videoShowFailed;
    Event<> videoClosed;
    Event<int> interstitialLoadFailed;
    Event<> interstitialShown;
    Event<> interstitialShowFailed;
    Event<> interstitialClosed;
    Event<const AdvertImpression&> impression;
    Event<> bannerLoaded;
    Event<bool> consentViewLoaded; ///< or failed to
};

} // namespace engine
