#pragma once

#include "engine/outside/services/Adverts.h"
#include "engine/scene/Node.h"

namespace platform {

/// In the sandbox either kind of advert is the panel "SampleAdvert", which counts five seconds down; a video that is
/// closed before then earns nothing. Outside the sandbox the service starts but never has an advert.
class SampleAdverts : public engine::Adverts {
public:
    explicit SampleAdverts(bool sandbox) : stocked_(sandbox) {}

    std::string AdvertisingId() const override;
    void EnableClientCallbacks() override {}
    void ValidateIntegration() override {}
    void Start(const std::string& appKey, std::initializer_list<Unit> units) override;
    void SetPaused(bool) override {}

    bool VideoAvailable() const override { return stocked_ && !panel_; }
    void ShowVideo() override;
    void LoadInterstitial() override;
    bool InterstitialReady() const override { return interstitialLoaded_ && !panel_; }
    void ShowInterstitial() override;

private:
    void Show(Unit unit);
    void Announce(Unit unit);
    void CountDown(Unit unit, int secondsLeft);
    void Close(Unit unit);

    bool stocked_;
    bool interstitialLoaded_ = false;
    int impressions_ = 0;
    engine::Node panel_;
};

} // namespace platform
