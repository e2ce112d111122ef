/*
 * Runs one attempt as a chain of server replies: download, and, if the account's save is empty,
 * upload a first one and download again. The chain ends in `loaded` or `failed`, and a failed
 * attempt can be started anew.
 */
#include "player/SaveDownload.h"

#include "engine/outside/Preferences.h"
#include "player/OldLocalData.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameLogin.h"
#include "services/SDKManager.h"
#include "services/events/TalvyEventCall.h"

namespace game {

namespace {

std::string BuildFirstSave() {
    const MSGCmnGameData data = OldLocalData::Read();
    TalvyEventCall::Instance().SetUserTimes(data.playerCreateTime);
    // This has to be asked while the old preferences are still there, since the wipe removes the
    // key it looks for.
    if (!OldLocalData::HasPlayer()) SDKManager::Instance().LogEvent(TalvyEventType::APP_NEW_USER);
    return SavedGame::First(data).Text();
}

void WipeAllButSignIn() {
    // The sign-in data sit in the same preferences, so they are read into memory before the
    // deletion and written back after it.
    TalvyGameLogin::Instance().PrefsGet_LoginData();
    engine::Preferences::Get().DeleteAll();
    TalvyGameLogin::Instance().PrefsSet_LoginData();
}

} // namespace

void SaveDownload::Download(bool afterFirstUpload) {
    TalvyGameLogin::Instance().GetUserData(
        Guard([this, afterFirstUpload](const std::string& text) { TakeReply(text, afterFirstUpload); }));
}

void SaveDownload::TakeReply(const std::string& text, bool afterFirstUpload) {
    const auto reply = FromJson<MSGCmnGameDataBack>(text);
    if (!TalvyGameCode::Analysis(reply, false)) return Fail(reply ? reply->message : "");
    // The flag stops an endless round of uploads: a save still empty after one goes on to Parse
    // and fails there.
    if (reply->data.empty() && !afterFirstUpload) return UploadFirst();

    auto save = SavedGame::Parse(reply->data);
    if (!save) return Fail("");
    // Called through a copy, because the call may destroy this object and calls_ with it.
    const auto loaded = calls_.loaded;
    loaded(std::move(*save));
}

void SaveDownload::UploadFirst() {
    if (firstSave_.empty()) firstSave_ = BuildFirstSave();
    TalvyGameLogin::Instance().UpdateUserDataPost(firstSave_, Guard([this](const std::string& text) {
                                                      const auto reply = FromJson<MSGEmptyDataBack>(text);
                                                      if (!reply || reply->code != 0)
                                                          return Fail(reply ? reply->message : "");
                                                      // Not before the server has accepted the save, as
                                                      // until then the device may hold the only copy.
                                                      WipeAllButSignIn();
                                                      Download(true);
                                                  }));
}

void SaveDownload::Fail(const std::string& message) const {
    // Copied for the same reason as `loaded` in TakeReply.
    const auto failed = calls_.failed;
    failed(message.empty() ? TalvyGameCode::kServerError : message);
}

} // namespace game
