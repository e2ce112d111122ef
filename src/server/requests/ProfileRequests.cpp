/*
 * Sends changes to the player's name and picture, and their rating. The bodies take the common
 * block as it stands at the call.
 */
#include "server/requests/ProfileRequests.h"

#include "server/TalvyGameCode.h"

namespace game {

void ProfileRequests::EditUserInfo(const std::string& userName, const std::string& avatorUrl, ReplyCall call) {
    RequestSender::Instance().Fetch(retry::kProfile, ToJson(MSGAccountModifyBody{common_, userName, avatorUrl}),
                                    std::move(call));
}

void ProfileRequests::UpdateUserAvator(const engine::Texture& picture, ReplyCall call, engine::Action failed) {
    HTTPClient::UpPhotoPost(picture, [call, failed](bool replied, const std::string& text) {
        if (!replied) {
            // A missing reply ends here, but one that came goes to `call` unread, so the caller
            // must check its code.
            TalvyGameCode::ShowCmnTip(text);
            if (failed) failed();
        } else if (call) {
            call(text);
        }
    });
}

void ProfileRequests::AppScoreReport(double score) {
    // The player waits for nothing here, so the reply goes no further than `Accepted`.
    RequestSender::Instance().Fetch(retry::kRating, ToJson(MSGAppScoreBody{common_, score}),
                                    [](const std::string& text) { TalvyGameCode::Accepted(text, false); });
}

} // namespace game
