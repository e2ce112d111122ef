/*
 * Builds the login object around one session and passes spinner and message calls on to the shared
 * helpers.
 */
#include "server/TalvyGameLogin.h"

#include "server/TalvyGameCode.h"
#include "server/TalvyGameConfig.h"

namespace game {

// Session precedes the request groups in the base list, so its block exists before GetCmnParam()
// is handed to them.
TalvyGameLogin::TalvyGameLogin()
    : AccountRequests(static_cast<Session&>(*this)), BaseDataRequest(*this, *this), MatchRequests(GetCmnParam()),
      WalletRequests(GetCmnParam()), ProfileRequests(GetCmnParam()), SavedGameRequests(GetCmnParam()) {}

void TalvyGameLogin::UITipLoading(bool isShow) {
    TalvyGameConfig::Instance().UILoadingCallInvoke(isShow);
}

void TalvyGameLogin::UITipCmn(const std::string& msg, engine::Action call) {
    TalvyGameCode::ShowCmnTip(msg, std::move(call));
}

} // namespace game
