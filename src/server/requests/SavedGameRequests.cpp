#include "server/requests/SavedGameRequests.h"

#include "app/GameZone.h"
#include "engine/Application.h"
#include "server/TalvyGameCode.h"

namespace game {

SavedGameRequests::SavedGameRequests(const MSGCommonParam& common) : common_(common) {
    // Once the session has ended, nothing more can go up.
    engine::Application::Get().sending = [this] { return !uploads_.empty() && !GameZone::Instance().outGame; };
}

void SavedGameRequests::GetUserData(ReplyCall call) {
    RequestSender::Instance().Fetch(retry::kSaveDownload, ToJson(MSGCommonBody{common_}), std::move(call));
}

void SavedGameRequests::UpdateUserData(std::string data, engine::Action call) {
    UpdateUserDataPost(std::move(data), [call = std::move(call)](const std::string&) {
        if (call) call();
    });
}

void SavedGameRequests::UpdateUserDataPost(std::string data, ReplyCall call) {
    // Written out now, so that it goes to the account that made it even if another signs in while it waits.
    uploads_.push_back({ToJson(MSGCmnGameDataBody{common_, std::move(data)}), std::move(call)});
    if (uploads_.size() == 1) PostOldest();
}

void SavedGameRequests::PostOldest() {
    RequestSender::Instance().Fetch(retry::kSaveUpload, uploads_.front().json, [this](const std::string& text) {
        TalvyGameCode::Accepted(text, false);
        const ReplyCall call = std::move(uploads_.front().call);
        uploads_.pop_front();
        if (!uploads_.empty()) PostOldest();
        if (call) call(text);
    });
}

} // namespace game
