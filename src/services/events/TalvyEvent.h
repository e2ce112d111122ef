#pragma once

#include "server/records/Record.h"

#include <cstdint>
#include <optional>

namespace game {

/// The names of the events that more than one place knows.
namespace TalvyEventType {
inline constexpr auto DailySign = "DailySign";
inline constexpr auto AppScore = "AppScore_"; ///< followed by the stars given
inline constexpr auto VideoClosed_Complete = "VideoClosed_Complete";
inline constexpr auto VideoClosed_NotComplete = "VideoClosed_Not_Complete";
inline constexpr auto APP_NEW_USER = "app_new_user";
inline constexpr auto APP_OPEN_DAY_TWO = "app_open_2";
inline constexpr auto APP_OPEN_DAY_THREE = "app_open_3";
inline constexpr auto APP_OPEN_DAY_SEVEN = "app_open_7";
inline constexpr auto AD_REVENUE = "ad_revenue_"; ///< followed by the cents reached
inline constexpr auto Single_Revenue_Event = "ad_revenue";
inline constexpr auto Total_Revenue_Event = "total_Revenue";
} // namespace TalvyEventType

/// One event, as the event-report host takes it. Times are milliseconds since 1970.
struct TalvyEvent {
    std::string uid;
    std::string uname;
    std::string email;
    std::string fb_id;
    std::string device_id = "defult_device_id"; ///< until the advertising id is known
    std::string android_id;
    std::string device_type;
    std::string platform;
    std::string os_version;
    std::string app_version;
    std::string app_id;
    std::string app_name;
    std::string game_id;
    std::string store_id;
    std::string country;
    std::string language;
    std::int64_t user_create_ts = 0;
    std::int64_t last_login_ts = 0;
    std::string ip;
    std::string network;
    std::string event_type;
    std::int64_t timestamp = 0;
    std::string conversion;
    std::optional<std::string> ads_data; ///< an impression, as JSON
    std::optional<std::string> purchase_data;
    double revenue = 0;
    std::optional<std::string> remark;

    KESTROVA_RECORD(uid, uname, email, fb_id, device_id, android_id, device_type, platform, os_version, app_version,
                    app_id, app_name, game_id, store_id, country, language, user_create_ts, last_login_ts, ip, network,
                    event_type, timestamp, conversion, ads_data, purchase_data, revenue, remark)
};

} // namespace game
