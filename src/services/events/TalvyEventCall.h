#pragma once

#include "engine/core/Process.h"
#include "services/events/TalvyEvent.h"

namespace game {

/// Posts events to our own event-report host, each once; one that is lost stays lost.
class TalvyEventCall : public engine::Singleton<TalvyEventCall> {
public:
    TalvyEventCall();

    void LogEvent(const std::string& eventType, const std::string& eventValue);
    void LogAdsEvent(const std::string& adData);

    void SetUserId(int uid) { talvyEvent_.uid = std::to_string(uid); }
    void SetDeviceId(std::string deviceId) { talvyEvent_.device_id = std::move(deviceId); }
    void SetUserCreateTime(std::int64_t timeStamp) { talvyEvent_.user_create_ts = timeStamp; }
    void SetUserLoginTime(std::int64_t timeStamp) { talvyEvent_.last_login_ts = timeStamp; }
    /// The creation time as a save holds it, and now as the time of the sign-in.
    void SetUserTimes(std::string_view createTime);
    void SetAppAttributeData(std::string attributeData) { talvyEvent_.conversion = std::move(attributeData); }

private:
    void Log(std::string eventType, std::optional<std::string> adsData, std::optional<std::string> remark);

    TalvyEvent talvyEvent_;
};

} // namespace game
