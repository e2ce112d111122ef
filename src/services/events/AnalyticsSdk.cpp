/*
 * Starts the analytics service once and passes events, topics, push tokens and messages between it
 * and the game. `Init` asks whether the service can run, and only a good answer leads to
 * `StartUp`; until then `LogEvent` queues, `Subscribe` just remembers its topics and
 * `LogExtraEvent` drops its sum.
 */
#include "services/events/AnalyticsSdk.h"

#include "server/TalvyGameLogin.h"
#include "services/NotificationManager.h"
#include "services/Swallow.h"

namespace game {

using engine::Analytics;

void AnalyticsSdk::Init() {
    if (std::exchange(isInit_, true)) return;
    const auto answered = Guard([this](Analytics::Status status) {
        if (status == Analytics::Status::Available)
            Swallow([this] { StartUp(); });
        else
            engine::Log::Warning("analytics are unavailable, status " + std::to_string(int(status)));
    });
    Swallow([&] { Analytics::Get().CheckDependencies(answered); });
}

void AnalyticsSdk::StartUp() {
    Analytics& service = Analytics::Get();
    // Set before the calls below, which test it: with it still false, `Subscribe` would return
    // early and `LogEvent` would put each event back into the queue.
    isInitSucceed_ = true;
    service.SetCollectionEnabled(true);
    service.tokenReceived.Add(this, &AnalyticsSdk::TokenReceived);
    service.messageReceived.Add(this, &AnalyticsSdk::MessageReceived);
    // An empty list replaces nothing, so this subscribes to the topics remembered before the
    // start.
    Subscribe({});
    for (const auto& [eventType, value] : std::exchange(queue_, {})) LogEvent(eventType, value);
    service.RequestPushPermission();
    OnReady();
}

// The event's name doubles as the name of its one parameter.
void AnalyticsSdk::LogEvent(const std::string& eventType, const std::string& parameterValue) {
    if (isInitSucceed_)
        Analytics::Get().LogEvent(eventType, {{eventType, parameterValue}});
    else
        queue_.emplace_back(eventType, parameterValue);
}

void AnalyticsSdk::LogExtraEvent(const std::string& eventType, double parameterValue) const {
    if (isInitSucceed_)
        Analytics::Get().LogEvent(eventType, {{Analytics::kCurrency, "USD"}, {Analytics::kValue, parameterValue}});
}

void AnalyticsSdk::Subscribe(const std::vector<std::string>& topicDatas) {
    if (topicLists_.empty()) topicLists_ = topicDatas;
    if (!isInitSucceed_) return;
    for (const std::string& topic : topicLists_) Analytics::Get().Subscribe(topic);
}

void AnalyticsSdk::UnSubscribe(const std::string& unSubTopic) const {
    if (isInitSucceed_) Analytics::Get().Unsubscribe(unSubTopic);
}

void AnalyticsSdk::TokenReceived(const std::string& token) {
    TalvyGameLogin::Instance().SetPushToken(token);
    OnReceivedToken(token);
}

void AnalyticsSdk::MessageReceived(const Analytics::Message& message) {
    OnReceivedMsg(message);
    // A message without a notification part reaches only the listeners.
    if (const auto& shown = message.notification)
        NotificationManager::Instance().SetNormalNotificationHasBG(shown->title, shown->body, 0);
}

} // namespace game
