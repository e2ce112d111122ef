#pragma once

#include "engine/core/Process.h"
#include "engine/outside/services/Analytics.h"

namespace game {

/// The bridge to the analytics and push service. Plain events wait until it is ready; sums of money don't.
class AnalyticsSdk : public engine::Singleton<AnalyticsSdk>, public engine::Tracked {
public:
    engine::Event<> OnReady;
    engine::Event<const std::string&> OnReceivedToken;
    engine::Event<const engine::Analytics::Message&> OnReceivedMsg;

    void Init();
    bool IsInitialize() const { return isInitSucceed_; }

    void LogEvent(const std::string& eventType, const std::string& parameterValue);
    /// An event that is worth so many dollars.
    void LogExtraEvent(const std::string& eventType, double parameterValue) const;
    void LogTotalAdsRevenue(double revenue) const { LogExtraEvent("Total_Ads_Revenue_001", revenue); }

    /// Only the first list of topics counts.
    void Subscribe(const std::vector<std::string>& topicDatas);
    void UnSubscribe(const std::string& unSubTopic) const;

private:
    void StartUp();
    void TokenReceived(const std::string& token);
    void MessageReceived(const engine::Analytics::Message& message);

    bool isInit_ = false;
    bool isInitSucceed_ = false;
    std::vector<std::string> topicLists_;
    std::vector<std::pair<std::string, std::string>> queue_;
};

} // namespace game
