/*
 * Plays sample adverts on a panel and raises the events that the game listens for. Show opens the
 * panel, starts the countdown and leaves the announcement for later; Close takes the panel down
 * and reports it. The panel doubles as the busy flag: while it is set, neither kind of advert
 * counts as available, so one at most is up. A video's reward comes from the countdown, not from
 * closing.
 */
#include "platform/services/SampleAdverts.h"

#include "engine/outside/Device.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/services/Stage.h"

namespace platform {

using namespace engine;

namespace {
constexpr int kSeconds = 5;
constexpr double kVideoRevenue = 0.012;
constexpr double kInterstitialRevenue = 0.004;
} // namespace

std::string SampleAdverts::AdvertisingId() const {
    return Device::Get().Facts().id;
}

void SampleAdverts::Start(const std::string&, std::initializer_list<Unit>) {
    stage::Later([this] {
        // Listeners hear that the service has started before they hear about videos.
        started();
        videoAvailabilityChanged(stocked_);
    });
}

void SampleAdverts::ShowVideo() {
    if (VideoAvailable())
        Show(Unit::RewardedVideo);
    else
        stage::Later([this] { videoShowFailed(); });
}

void SampleAdverts::LoadInterstitial() {
    stage::Later([this] {
        interstitialLoaded_ = stocked_;
        if (!stocked_) interstitialLoadFailed(kNoAdvertsToShow);
    });
}

void SampleAdverts::ShowInterstitial() {
    if (InterstitialReady()) {
        // One load pays for one showing; the next needs another LoadInterstitial.
        interstitialLoaded_ = false;
        Show(Unit::Interstitial);
    } else {
        stage::Later([this] { interstitialShowFailed(); });
    }
}

void SampleAdverts::Show(Unit unit) {
    panel_ = stage::Open("SampleAdvert");
    panel_.Require("Footer/Rewarded").SetActive(unit == Unit::RewardedVideo);
    panel_.Require("Footer/Interstitial").SetActive(unit == Unit::Interstitial);
    OnClick(panel_, "CloseBtn", [this, unit] { Close(unit); });
    CountDown(unit, kSeconds);
    // Deferred so that the caller is back from its show call before the events arrive.
    stage::Later([this, unit] { Announce(unit); });
}

void SampleAdverts::Announce(Unit unit) {
    const bool video = unit == Unit::RewardedVideo;
    (video ? videoStarted : interstitialShown)();
    impression({.auctionId = "sample-" + std::to_string(++impressions_),
                .adUnit = video ? "rewarded_video" : "interstitial",
                .country = Device::Get().Facts().region,
                .adNetwork = "sample",
                .revenue = video ? kVideoRevenue : kInterstitialRevenue,
                .precision = "estimate"});
}

// Shows 5, 4, 3, 2, 1, a second each, and the call with 0 finishes the advert.
void SampleAdverts::CountDown(Unit unit, int secondsLeft) {
    if (secondsLeft > 0) {
        panel_.Require<Text>("Countdown/Seconds")->SetText(std::to_string(secondsLeft));
        Waits::Get().Seconds(panel_, 1, [this, unit, secondsLeft, panel = panel_] {
            // The wait remembers the panel it was started for, so a countdown left from a closed
            // advert can't go on in the next one's panel.
            if (panel == panel_) CountDown(unit, secondsLeft - 1);
        });
        return;
    }

    panel_.Require("Countdown/Seconds").Hide();
    panel_.Require("Countdown/Done").Show();
    // An interstitial has nothing to earn and ends here.
    if (unit != Unit::RewardedVideo) return;
    panel_.Require("Footer/Rewarded").Hide();
    panel_.Require("Footer/Earned").Show();
    videoRewarded();
}

void SampleAdverts::Close(Unit unit) {
    // The member is emptied before the event, so a listener may open the next advert straight
    // away.
    std::exchange(panel_, {}).Destroy();
    (unit == Unit::RewardedVideo ? videoClosed : interstitialClosed)();
}

} // namespace platform
