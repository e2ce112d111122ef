#pragma once

#include "engine/core/OneShot.h"
#include "server/transport/RequestSender.h"

namespace game {

class AccountRequests;
class Session;

/// Fetches the wallet, the user record, the configuration and the catalogues, and hands each to its keeper. A part of
/// `TalvyGameLogin`.
class BaseDataRequest {
public:
    BaseDataRequest(Session& session, AccountRequests& account) : session_(session), account_(account) {}

    /// `call` runs once the data are in place. After a rejection it signs in anew and asks again. `gameInit` marks
    /// the request of the start-up, for which an expired token is no reason to end the session.
    void BaseData(bool gameInit, engine::Action call);
    /// Runs once, after the callback of the next base data.
    void SetBaseDataCall(engine::Action call) { baseDataCall_ = std::move(call); }
    static void BaseDataPost(std::string postData, ReplyCall call);

private:
    Session& session_;
    AccountRequests& account_;
    engine::OneShot<> baseDataCall_;
};

} // namespace game
