#pragma once

// The protocol: which path reads which body, who may ask, and which part of the server answers. It holds those parts.
// LocalServer owns it, and sees to it that only one request is in here at a time.

#include "localserver/Database.h"
#include "localserver/LocalServer.h"
#include "localserver/Rejection.h"
#include "localserver/accounts/Accounts.h"
#include "localserver/matches/Dealer.h"
#include "localserver/matches/Matches.h"
#include "localserver/money/Wallets.h"
#include "localserver/money/Withdrawals.h"
#include "localserver/pictures/Pictures.h"

#include <functional>
#include <map>
#include <string>

namespace localserver {

/// An envelope with an error code. Its HTTP status is 200 unless given, because the game takes any other status for a
/// broken connection and posts again.
Response ErrorResponse(Code code, const std::string& message, int status = 200);

class Endpoints {
public:
    explicit Endpoints(Options options);

    /// Commits what the request changed, unless it throws.
    Response Serve(const Request& request);
    void Stack(Deal deal) { dealer_.Stack(std::move(deal)); }

private:
    using Handler = std::function<Response(const Request&, Time)>;

    void AddOpenPaths();
    void AddAccountPaths();
    void AddMatchPaths();
    void AddMoneyPaths();
    /// Adds a path for signed-in players; `answer` takes the Viewer and the Body.
    template<class Body, class Answer>
    void AddSignedIn(const char* path, Answer answer);

    Response Welcome(int uid, const Request& request);
    Response Upload(const Request& request, Time now);
    void Report(const Viewer& viewer, const game::MSGRewardReportBody& body);

    Options options_;
    Database database_{options_.dataDir};
    Dealer dealer_{options_.seed};
    Pictures pictures_{database_};
    Wallets wallets_{database_};
    Accounts accounts_{database_, wallets_};
    Withdrawals withdrawals_{database_, wallets_};
    Matches matches_{database_, wallets_, dealer_};
    std::map<std::string, Handler> posts_;
};

} // namespace localserver
