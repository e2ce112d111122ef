/*
 * Maps request paths to handlers and wraps their results in JSON envelopes. The constructor fills
 * the table of POST handlers; Serve finds one by path and runs it inside a transaction, which it
 * commits once the handler returns. Paths for signed-in players go through AddSignedIn, which
 * reads the body and checks the token before the answer runs. A refusal that is thrown skips the
 * commit, while one that is returned does not.
 */
#include "localserver/Endpoints.h"

#include "localserver/Catalogue.h"
#include "localserver/accounts/Secrets.h"
#include "server/records/Json.h"
#include "server/records/MSGBaseData.h"
#include "server/records/ReplyRecords.h"

namespace localserver {
namespace {

using namespace game;

// 1,048,576 bytes. It holds for JSON bodies, which pass through Read, and not for the form fields
// of an upload.
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr int kHttpNotFound = 404;

struct Event {
    std::string event_type;
    KESTROVA_RECORD(event_type)
};

template<class Body>
Body Read(const Request& request) {
    // Checked before parsing, so that no work is spent on an oversized body.
    Require(request.body.size() <= kMaxBodyBytes, "The request is too large.", Code::BadRequest);
    auto body = FromJson<Body>(request.body, OnBadValue::Fail);
    Require(body.has_value(), "The request can't be read.", Code::BadRequest);
    return std::move(*body);
}

// Called with no argument, it sends a default RawJson, for requests that have nothing to report
// but success.
template<class Data = RawJson>
Response Success(Data data = {}) {
    return {.body = ToJson(Envelope<Data>{.data = std::move(data), .message = "success"})};
}

} // namespace

Response ErrorResponse(Code code, const std::string& message, int status) {
    return {.status = status, .body = ToJson(MSGBaseResponse{.code = static_cast<int>(code), .message = message})};
}

// The handlers capture `this`, so the object must stay at one address. The members are built
// before the table is filled, in the order of their declaration: options_ comes first because the
// database and the dealer read it.
Endpoints::Endpoints(Options options) : options_(std::move(options)) {
    AddOpenPaths();
    AddAccountPaths();
    AddMatchPaths();
    AddMoneyPaths();
}

Response Endpoints::Serve(const Request& request) {
    // Without a '?', find gives npos and substr keeps the whole path; "/v2/index/baseData?x=1" is
    // cut to "/v2/index/baseData".
    const std::string path = request.path.substr(0, request.path.find('?'));
    if (request.method == "GET") {
        // An unknown picture falls through to the 404 below.
        if (auto png = pictures_.FindPng(path)) return {.contentType = "image/png", .body = std::move(*png)};
    } else if (request.method == "POST" && posts_.contains(path)) {
        // If the handler throws, the destructor rolls back whatever it wrote.
        auto transaction = database_.Begin();
        // The clock is read once here, so everything that one request records carries the same
        // time.
        Response response = posts_.at(path)(request, options_.clock());
        // A returned ErrorResponse gets here too, so a handler that must undo its changes has to
        // throw instead.
        transaction.commit();
        return response;
    }
    return ErrorResponse(Code::NotFound, "The server doesn't know that request.", kHttpNotFound);
}

template<class Body, class Answer>
void Endpoints::AddSignedIn(const char* path, Answer answer) {
    posts_[path] = [this, answer](const Request& request, Time now) {
        const auto body = Read<Body>(request);
        const auto uid = accounts_.Authenticate(body.commonParam);
        // Must precede the use of *uid below. An answer therefore runs only for a token that
        // belongs to the uid in the body.
        Require(uid.has_value(), "You are not signed in. Please start the game again.", Code::NotSignedIn);
        Viewer viewer{accounts_.Profile(*uid, request.origin), now, request.origin};
        // Profile leaves the token out, so it is taken from the request for answers that send the
        // user back.
        viewer.user.accessToken = body.commonParam.accessToken.value_or("");
        return answer(viewer, body);
    };
}

// These paths skip the check for a signed-in player: login and registration come before there is a
// token, and an upload is checked against an account of its own.
void Endpoints::AddOpenPaths() {
    posts_["/v2/account/login"] = [this](const Request& request, Time now) {
        return Welcome(accounts_.SignIn(Read<MSGLoginBody>(request), now), request);
    };
    posts_["/v2/account/register"] = [this](const Request& request, Time now) {
        return Welcome(accounts_.Register(Read<MSGLoginBody>(request), now), request);
    };
    posts_["/v2/account/forgotPwd"] = [](const Request&, Time) {
        return ErrorResponse(Code::Refused, "The local server sends no mail, so it can't reset a password.");
    };
    posts_["/v2/media/upload"] = [this](const Request& request, Time now) { return Upload(request, now); };
    // Nobody studies the events of a local game, so they are not kept.
    posts_["/adjust/event_report"] = [](const Request& request, Time) {
        // The result is dropped, but an event that can't be read is still refused.
        Read<Event>(request);
        return Success();
    };
}

void Endpoints::AddAccountPaths() {
    AddSignedIn<MSGCommonBody>("/v2/index/baseData", [this](const Viewer& viewer, const auto&) {
        return Success(MSGBaseData{.assets = wallets_.Assets(viewer.user.uid),
                                   .advancedGameData = catalogue::Shelves(),
                                   .baseUserData = viewer.user,
                                   .conf = catalogue::Configuration(),
                                   .showFiveStars = true});
    });
    AddSignedIn<MSGCommonBody>("/v2/account/userGameData", [this](const Viewer& viewer, const auto&) {
        return Success(accounts_.SavedGame(viewer.user.uid));
    });
    AddSignedIn<MSGCmnGameDataBody>("/v2/account/userDataReport", [this](const Viewer& viewer, const auto& body) {
        accounts_.SaveGame(viewer.user.uid, body.data);
        return Success();
    });
    AddSignedIn<MSGAccountModifyBody>("/v2/account/modify", [this](const Viewer& viewer, const auto& body) {
        accounts_.Modify(viewer.user.uid, body);
        // Read again, because viewer.user was loaded before the change and still has the old name
        // and picture.
        MSGUserData user = accounts_.Profile(viewer.user.uid, viewer.origin);
        user.accessToken = viewer.user.accessToken;
        return Success(user);
    });
    AddSignedIn<MSGAppScoreBody>("/v2/game/feedback", [](const Viewer&, const auto& body) {
        // The rating is checked, then dropped.
        Require(body.score >= 1 && body.score <= 5, "A rating is 1 to 5 stars.", Code::BadRequest);
        return Success();
    });
}

void Endpoints::AddMatchPaths() {
    AddSignedIn<MSGBingoDataBody>("/v2/kestrova/pkDataV3", [this](const Viewer& viewer, const auto& body) {
        return Success(matches_.Enter(viewer, body));
    });
    AddSignedIn<MSGBingoSubmitBody>("/v2/kestrova/pkResultV3", [this](const Viewer& viewer, const auto& body) {
        return Success(matches_.Submit(viewer, body));
    });
    AddSignedIn<MSGRefreshResultsBody>(
        "/v2/kestrova/refreshPkResultV3",
        [this](const Viewer& viewer, const auto& body) { return Success(matches_.Refresh(viewer, body)); });
    AddSignedIn<MSGCommonBody>("/v2/kestrova/pkList",
                               [this](const Viewer& viewer, const auto&) { return Success(matches_.Records(viewer)); });
}

void Endpoints::AddMoneyPaths() {
    AddSignedIn<MSGRewardReportBody>("/v2/reward/report", [this](const Viewer& viewer, const auto& body) {
        // Comes before Assets is read, so that the reply shows the balance after the change.
        Report(viewer, body);
        return Success(MSGRewardReportData{wallets_.Assets(viewer.user.uid)});
    });
    AddSignedIn<MSGCommonBody>("/v2/kestrova/cashList", [this](const Viewer& viewer, const auto&) {
        return Success(wallets_.CashHistory(viewer.user.uid));
    });
    // Says yes to everybody; a refusal can still come from the withdrawal request itself.
    AddSignedIn<MSGCommonBody>("/v2/kestrova/withdrawPayCheck", [](const Viewer&, const auto&) {
        return Success(MSGBingoWithdrawPayData{.canPay = true, .canWithdraw = true});
    });
    AddSignedIn<MSGRedeemBody>("/v2/redeem/withdrawal", [this](const Viewer& viewer, const auto& body) {
        // An empty result means success. A refusal is returned and not thrown, so whatever Close
        // has written is committed along with it.
        const auto refusal = withdrawals_.Close(viewer.user.uid, body, viewer.now);
        return refusal ? ErrorResponse(Code::Refused, *refusal) : Success();
    });
}

// Ends both login and registration. The table keeps only the token's hash, so the game must hold
// on to the token it gets here.
Response Endpoints::Welcome(int uid, const Request& request) {
    MSGUserData user = accounts_.Profile(uid, request.origin);
    user.accessToken = accounts_.IssueToken(uid);
    return Success(user);
}

Response Endpoints::Upload(const Request& request, Time now) {
    // An upload is a form with no commonParam, so it can't go through AddSignedIn; the configured
    // account and token stand in for the sign-in.
    Require(SameSecret(FormField(request, "userName"), options_.uploadAccount) &&
                SameSecret(FormField(request, "userToken"), options_.uploadToken),
            "The upload account is wrong.");
    accounts_.Profile(FormNumber(request, "uid"), request.origin); // refuses an unknown player
    return Success(pictures_.Add(request, now));
}

// The type chooses the part of the server that acts. Any type not named here ends up as a grant,
// so a new type that means something else needs its own branch before the last one.
void Endpoints::Report(const Viewer& viewer, const MSGRewardReportBody& body) {
    const Amounts amounts = Amounts::Sum(body.rewards);
    if (body.type == "entryFee") {
        matches_.PayFee(viewer, body.name, amounts);
    } else if (body.type == "RoundReward") {
        matches_.Claim(viewer, body.name, amounts);
    } else if (body.type == "redeem") {
        withdrawals_.Open(viewer.user.uid, amounts, viewer.now);
    } else {
        wallets_.Grant(viewer.user.uid, body.type, body.name, amounts, viewer.now);
    }
}

} // namespace localserver
