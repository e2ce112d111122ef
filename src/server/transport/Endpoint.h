/*
 * Lists the protocol's addresses as compile-time constants, each a path and the host it belongs
 * to. HTTPClient's AddressOf picks the base address by the host and appends the path, while
 * RetryRule joins an Endpoint to a number of attempts.
 */
#pragma once

#include <string_view>

namespace game {

/// One address of the protocol, less the base address of its host, which is a setting.
struct Endpoint {
    enum class Host { Game, EventReport };

    // A view, not a copy: the constants below point at string literals, which last as long as the
    // program. It begins with a slash because AddressOf joins base and path as they stand.
    std::string_view path;
    Host host = Host::Game;
};

namespace endpoints {

inline constexpr Endpoint LoginPost{"/v2/account/login"};
inline constexpr Endpoint RegisterPost{"/v2/account/register"};
inline constexpr Endpoint ForgotPasswardPost{"/v2/account/forgotPwd"};
inline constexpr Endpoint BaseDataPost{"/v2/index/baseData"};
inline constexpr Endpoint GetUserData{"/v2/account/userGameData"};
inline constexpr Endpoint UserDataReport{"/v2/account/userDataReport"};
inline constexpr Endpoint AccountModifyPost{"/v2/account/modify"};
inline constexpr Endpoint RewardReportPost{"/v2/reward/report"};
inline constexpr Endpoint ReportAppScore{"/v2/game/feedback"};
inline constexpr Endpoint RedeemPost{"/v2/redeem/withdrawal"};
inline constexpr Endpoint BingoGameDataPost{"/v2/kestrova/pkDataV3"};
inline constexpr Endpoint BingoSubmitPost{"/v2/kestrova/pkResultV3"};
inline constexpr Endpoint BingoGamePKRecordPost{"/v2/kestrova/pkList"};
inline constexpr Endpoint BingoGameCashRecordPost{"/v2/kestrova/cashList"};
inline constexpr Endpoint RefreshResultPost{"/v2/kestrova/refreshPkResultV3"};
inline constexpr Endpoint WithdrawPayCheckPost{"/v2/kestrova/withdrawPayCheck"};
inline constexpr Endpoint UpPhotoPost{"/v2/media/upload"};
// The one endpoint that names its host; the others keep the default, Game.
inline constexpr Endpoint EventPost{"/adjust/event_report", Endpoint::Host::EventReport};

} // namespace endpoints
} // namespace game
