/*
 * Keeps one event record with the fields that events share and posts it again for each event. The
 * constructor sets the device and app fields, the setters add the user's, and `Log` fills in the
 * rest before each post.
 */
#include "services/events/TalvyEventCall.h"

#include "server/TalvyGameCode.h"
#include "server/TalvyGameConfig.h"
#include "server/transport/HTTPClient.h"
#include "services/PhoneInfo.h"

namespace game {

// Designated initialisers must follow the order of the fields in `TalvyEvent`; those left out keep
// their defaults.
TalvyEventCall::TalvyEventCall()
    : talvyEvent_{.android_id = PhoneInfo::GetAndroidId(),
                  .device_type = PhoneInfo::GetPhone(),
                  .platform = PhoneInfo::GetPlatform(),
                  .os_version = PhoneInfo::GetSystem(),
                  .app_version = PhoneInfo::GetAppVersion(),
                  .app_id = TalvyGameConfig::APP_ID,
                  .app_name = TalvyGameConfig::APP_NAME,
                  .store_id = PhoneInfo::GetAppPackageId(),
                  .country = PhoneInfo::GetCountry(),
                  .language = PhoneInfo::GetLanguage(),
                  .network = PhoneInfo::GetAccessType()} {}

void TalvyEventCall::LogEvent(const std::string& eventType, const std::string& eventValue) {
    Log(eventType, std::nullopt, eventValue);
}

void TalvyEventCall::LogAdsEvent(const std::string& adData) {
    Log(TalvyEventType::Single_Revenue_Event, adData, std::nullopt);
}

void TalvyEventCall::SetUserTimes(std::string_view createTime) {
    const std::int64_t now = TalvyGameConfig::NowTimeStamp_MillSeconds();
    // A creation time that doesn't parse counts as now, and both times then come out equal.
    SetUserCreateTime(FromJson<std::int64_t>(createTime).value_or(now));
    SetUserLoginTime(now);
}

void TalvyEventCall::Log(std::string eventType, std::optional<std::string> adsData, std::optional<std::string> remark) {
    // All four are overwritten each time, so an impression's JSON can't leak into the next plain
    // event.
    talvyEvent_.event_type = std::move(eventType);
    talvyEvent_.ads_data = std::move(adsData);
    talvyEvent_.remark = std::move(remark);
    talvyEvent_.timestamp = TalvyGameConfig::NowTimeStamp_MillSeconds();
    HTTPClient::EventPost(ToJson(talvyEvent_), [](bool replied, const std::string& text) {
        if (replied) TalvyGameCode::Accepted(text, false);
    });
}

} // namespace game
