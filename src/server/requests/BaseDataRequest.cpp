/*
 * Loads the player's base data and doesn't give up on a bad reply. `BaseData` posts the request,
 * `ReadBaseData` checks the reply, and `Apply` spreads the records over their keepers before any
 * callback runs. When the reply is refused, it signs in anew and starts over.
 */
#include "server/requests/BaseDataRequest.h"

#include "app/GameZone.h"
#include "lobby/store/AnalysisCatalogs.h"
#include "player/GameDataListMananger.h"
#include "player/UserInfo.h"
#include "server/Session.h"
#include "server/TalvyGameCode.h"
#include "server/records/MSGBaseData.h"
#include "server/requests/AccountRequests.h"

namespace game {

namespace {

/// Only with all of its three records.
std::optional<MSGBaseData> ReadBaseData(const std::string& text, bool gameInit) {
    const auto response = FromJson<MSGBaseResponse>(text);
    // Leaves before `Analysis`, so at start-up an expired token leads straight to the new sign-in
    // in `BaseData`.
    if (gameInit && response && TalvyGameCode::IsUserNotLogin(response->code)) return std::nullopt;
    if (!TalvyGameCode::Analysis(response, true)) return std::nullopt;

    auto data = FromJson<MSGBaseData>(response->data);
    if (data && data->advancedGameData && data->baseUserData && data->conf) return data;
    TalvyGameCode::ShowCmnTip(TalvyGameCode::kServerError);
    return std::nullopt;
}

// Dereferences the optional records unchecked, so pass it only what `ReadBaseData` returned.
void Apply(const MSGBaseData& data) {
    AnalysisCatalogs::Instance().Init(*data.advancedGameData);
    GameZone::Instance().SetServerConfig(*data.conf);
    UserInfo::Instance().SetSelfData(data.assets, data.baseUserData);
    GameDataListMananger::Instance().Init(data.advancedGameData->msg_game_datas);
}

} // namespace

void BaseDataRequest::BaseData(bool gameInit, engine::Action call) {
    BaseDataPost(session_.CmnBodyJson(), [this, gameInit, call](const std::string& text) {
        if (const auto data = ReadBaseData(text, gameInit)) {
            Apply(*data);
            if (call) call();
            baseDataCall_();
        } else {
            session_.VoidLoginData();
            // The same `gameInit` and `call` go round again, so the callback still waits for the
            // first good reply. The new request writes its body afresh from the session.
            account_.Login([this, gameInit, call] { BaseData(gameInit, call); });
        }
    });
}

void BaseDataRequest::BaseDataPost(std::string postData, ReplyCall call) {
    RequestSender::Instance().Fetch(retry::kBaseData, std::move(postData), std::move(call));
}

} // namespace game
