/*
 * Wires three buttons and the app's pause signal to SDKManager, so that the services can be tried
 * by hand. Start initialises the services before it attaches the handlers, and the outcome of an
 * advert goes to the debug log.
 */
#include "services/SDKTest.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "services/SDKManager.h"

namespace game {

using namespace engine;

void SDKTest::Start() {
    SDKManager::Instance().Start();
    Application::Get().pauseChanged.Add(this, &SDKTest::OnApplicationPause);

    OnClick(GetNode(), "VideoBtn", [] {
        // With no video ready, a click logs nothing, because the callback isn't run.
        SDKManager::ShowRewardVideo(
            [](bool rewarded) { Log::Debug(rewarded ? "Video Close :  GetReward!!!!" : "Video Close :  Failed!"); });
    });
    OnClick(GetNode(), "InterstitialBtn",
            [] { SDKManager::ShowInterstitialAd([] { Log::Debug("Interstitial Play Complete-----------"); }); });
    // Incremented before use, so the first click sends "1", the next "2".
    OnClick(GetNode(), "EventBtn", Guard([this] { SDKManager::LogEvent("Test Log", std::to_string(++eventCount_)); }));
}

void SDKTest::OnApplicationPause(bool paused) {
    SDKManager::Instance().OnApplicationPause(paused);
}

} // namespace game
