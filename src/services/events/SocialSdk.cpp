/*
 * Connects the game to the social network's sign-in and event calls. `Init` starts the network,
 * and `Started` then runs the calls that waited and sends the queued events in their order; from
 * then on `LogAppEvent` sends directly.
 */
#include "services/events/SocialSdk.h"

#include "engine/outside/services/Social.h"
#include "services/Swallow.h"

namespace game {

using engine::Social;

namespace {
constexpr auto KEY_DEFULT_CURRENCY = "USD";
constexpr auto KEY_EVENT_WORTH = "_valueToSum";
} // namespace

void SocialSdk::Init() {
    Swallow([this] { Social::Get().Start(Guard([this] { Started(); })); });
}

void SocialSdk::Started() {
    // The start may end without the network being ready; the waiting calls and events then stay
    // where they are.
    if (!Social::Get().Ready()) return;
    Social::Get().ActivateApp();
    readyCall_();
    // The queue is moved out first, so the loop walks over its own copy.
    for (const auto& [eventType, content] : std::exchange(queue_, {})) LogAppEvent(eventType, content);
}

void SocialSdk::RegisterInitCall(const engine::Delegate<>& call) {
    if (Social::Get().Ready())
        call();
    else
        readyCall_.Add(call);
}

void SocialSdk::OnApplicationPause(bool paused) {
    Social::Get().SetPaused(paused);
}

void SocialSdk::LogAppEvent(const std::string& eventType, const std::string& content) {
    if (Social::Get().Ready())
        Social::Get().LogAppEvent(eventType, std::nullopt, {{"fb_description", content}});
    else
        queue_.emplace_back(eventType, content);
}

void SocialSdk::LogRevenueEvent(const std::string& eventType, const std::string& contentId, float price) {
    engine::EventParameters parameters;
    if (!contentId.empty()) parameters.push_back({"fb_content_id", contentId});
    parameters.push_back({"fb_currency", KEY_DEFULT_CURRENCY});
    // The price goes out twice, as the event's value and as a parameter.
    parameters.push_back({KEY_EVENT_WORTH, double{price}});
    Swallow([&] { Social::Get().LogAppEvent(eventType, price, parameters); });
}

void SocialSdk::LogCompletedRegistrationEvent() {
    Social::Get().LogAppEvent("fb_mobile_complete_registration", std::nullopt,
                              {{"fb_registration_method", "TutorialCompleted"}, {"fb_currency", KEY_DEFULT_CURRENCY}});
}

void SocialSdk::Login() {
    if (!Social::Get().Ready() || hasLogin_) return;
    Social::Get().SignIn({"public_profile"}, Guard([this](const std::optional<std::string>& token) {
                             if (!token) return OnLoginFailed();
                             OnLoginSucceeded(*token);
                             // Set after the listeners run, so `HasLogin` is still false inside
                             // them. A failed sign-in leaves it false, and `Login` can be tried
                             // again.
                             hasLogin_ = true;
                         }));
}

void SocialSdk::Logout() {
    Social::Get().SignOut();
}

} // namespace game
