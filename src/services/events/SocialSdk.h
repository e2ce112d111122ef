#pragma once

#include "engine/core/Event.h"
#include "engine/core/Process.h"

#include <string>

namespace game {

/// The bridge to the social network, which measures its campaigns by our events. Plain ones wait until it is ready.
class SocialSdk : public engine::Singleton<SocialSdk>, public engine::Tracked {
public:
    engine::Event<const std::string&> OnLoginSucceeded; ///< with the access token
    engine::Event<> OnLoginFailed;

    void Init();
    /// Runs `call` now if the network is ready, else when it becomes so.
    void RegisterInitCall(const engine::Delegate<>& call);

    static void OnApplicationPause(bool paused);

    void LogAppEvent(const std::string& eventType, const std::string& content);
    /// An event that is worth so many dollars; it doesn't wait.
    static void LogRevenueEvent(const std::string& eventType, const std::string& contentId, float price);
    /// For the end of the tutorial: `RegisterInitCall(&SocialSdk::LogCompletedRegistrationEvent)`.
    static void LogCompletedRegistrationEvent();

    void Login();
    static void Logout();
    bool HasLogin() const { return hasLogin_; }

private:
    void Started();

    engine::Event<> readyCall_;
    std::vector<std::pair<std::string, std::string>> queue_;
    bool hasLogin_ = false;
};

} // namespace game
