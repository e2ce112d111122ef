#pragma once

#include "engine/core/Process.h"
#include "server/Session.h"
#include "server/requests/AccountRequests.h"
#include "server/requests/BaseDataRequest.h"
#include "server/requests/MatchRequests.h"
#include "server/requests/ProfileRequests.h"
#include "server/requests/SavedGameRequests.h"
#include "server/requests/WalletRequests.h"

namespace game {

/// The one object through which the game talks to its server. It only gathers the session and the groups of requests;
/// their headers have the operations, and `RetryRule.h` says how often each is posted.
///
/// Any callback may be empty. None runs for a request made after the server has ended the session, unless it says so.
class TalvyGameLogin : public engine::Singleton<TalvyGameLogin>,
                       public Session,
                       public AccountRequests,
                       public BaseDataRequest,
                       public MatchRequests,
                       public WalletRequests,
                       public ProfileRequests,
                       public SavedGameRequests {
public:
    TalvyGameLogin();

    static void UITipLoading(bool isShow);
    static void UITipCmn(const std::string& msg, engine::Action call = {});
};

} // namespace game
