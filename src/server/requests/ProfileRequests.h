#pragma once

#include "server/records/RequestRecords.h"
#include "server/transport/RequestSender.h"

namespace game {

/// The player's name and picture, and their rating of the game. A part of `TalvyGameLogin`.
class ProfileRequests {
public:
    explicit ProfileRequests(const MSGCommonParam& common) : common_(common) {}

    /// The reply to these three holds the new `MSGUserData`.
    void EditUserName(const std::string& userName, ReplyCall call) { EditUserInfo(userName, "", std::move(call)); }
    void EditUserAvator(const std::string& avatorUrl, ReplyCall call) { EditUserInfo("", avatorUrl, std::move(call)); }
    void EditUserInfo(const std::string& userName, const std::string& avatorUrl, ReplyCall call);

    /// Uploads a picture; the reply is an `MSGUpPhotoBack`. When none comes the player is told and `failed` runs.
    static void UpdateUserAvator(const engine::Texture& picture, ReplyCall call, engine::Action failed = {});

    /// The stars given, 1 to 5.
    void AppScoreReport(double score);

private:
    const MSGCommonParam& common_;
};

} // namespace game
