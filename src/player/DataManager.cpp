/*
 * Holds the signed-in account's save in memory and moves it between there and the server. Init
 * starts a SaveDownload, whose result goes to Loaded; that records which account the save is for,
 * may report a return day through CheckDay, and last runs the caller's action. The recorded
 * account is what IsLoaded compares, and SaveData uploads nothing unless it matches.
 */
#include "player/DataManager.h"

#include "app/GameZone.h"
#include "app/LocalTimeManager.h"
#include "server/TalvyGameLogin.h"
#include "services/SDKManager.h"
#include "services/events/TalvyEventCall.h"

namespace game {

namespace {

using Flag = bool MSGCmnGameData::*;

/// A day on which a player's coming back is worth an event.
struct ReturnDay {
    std::string MSGCmnGameData::*dayKey;
    Flag unsent;
    const char* event;
};

// CheckDay stops at the first entry that matches today and is still unsent.
constexpr ReturnDay kReturnDays[] = {
    {&MSGCmnGameData::playerCreateTime_Two, &MSGCmnGameData::playerCreateTime_TwoLog, TalvyEventType::APP_OPEN_DAY_TWO},
    {&MSGCmnGameData::playerCreateTime_Three, &MSGCmnGameData::playerCreateTime_ThreeLog,
     TalvyEventType::APP_OPEN_DAY_THREE},
    {&MSGCmnGameData::playerCreateTime_Seven, &MSGCmnGameData::playerCreateTime_SevenLog,
     TalvyEventType::APP_OPEN_DAY_SEVEN},
};

Flag LimitOf(HallPopStoreType type) {
    switch (type) {
    case HallPopStoreType::SpecialOffer: return &MSGCmnGameData::limit_SpecialOffer;
    case HallPopStoreType::LastChanceOffer: return &MSGCmnGameData::limit_LastChanceOffer;
    case HallPopStoreType::StarterPacker: return &MSGCmnGameData::limit_StarterPacker;
    case HallPopStoreType::TimeSpecialOffer: return &MSGCmnGameData::limit_TimeSpecialOffer;
    }
    // Reached only by a value outside the enum. GetPopStoreLimit then answers true and
    // SetPopStoreLimit does nothing.
    return nullptr;
}

} // namespace

void DataManager::Init(engine::Action call, FailureCall failed) {
    if (!failed)
        failed = [this](const std::string& message) { TalvyGameLogin::UITipCmn(message, [this] { TryAgain(); }); };
    initCall_ = std::move(call);
    // From here until Loaded runs, IsLoaded is false, so the previous save can't be uploaded.
    owner_.reset();
    // The id is taken now, not when the reply comes. If another account has signed in by then,
    // owner_ won't match it and the save stays out of uploads.
    const auto loaded = [this, uid = GameZone::Instance().TalvyUserId](SavedGame save) {
        Loaded(std::move(save), uid);
    };
    download_.emplace(SaveDownload::Calls{loaded, std::move(failed)}).Start();
}

void DataManager::TryAgain() {
    // Restarts the same object, which keeps a first save it has already built. After a successful
    // load there is none, and this does nothing.
    if (download_) download_->Start();
}

bool DataManager::IsLoaded() const {
    return owner_ == GameZone::Instance().TalvyUserId;
}

void DataManager::Loaded(SavedGame save, int uid) {
    // This destroys the download that is calling, so nothing after it may use that object; `save`
    // and `uid` are copies of our own.
    download_.reset();
    save_ = std::move(save);
    owner_ = uid;
    TalvyEventCall::Instance().SetUserTimes(save_.Data().playerCreateTime);
    CheckDay();
    if (NoviceGuide()) SetSkin(0);
    InitCompleted();
}

void DataManager::CheckDay() {
    const std::string today = LocalTimeManager::TodayString();
    for (const ReturnDay& day : kReturnDays) {
        if (save_.Data().*day.dayKey != today || !(save_.Data().*day.unsent)) continue;
        // Cleared before SaveData takes the text, so the upload carries it and a second start on
        // the same day reports nothing.
        save_.Set(day.unsent, false);
        SDKManager::Instance().LogEvent(day.event);
        return SaveData();
    }
}

void DataManager::SaveData(engine::Action call) {
    if (IsLoaded())
        TalvyGameLogin::Instance().UpdateUserData(save_.Text(), std::move(call));
    else if (call)
        call();
}

void DataManager::SetAppScore(bool value) {
    save_.Set(&Key::appScore, value);
    SaveData();
}

bool DataManager::GetPopStoreLimit(HallPopStoreType type) const {
    const Flag limit = LimitOf(type);
    return !limit || save_.Data().*limit;
}

void DataManager::SetPopStoreLimit(HallPopStoreType type, bool value) {
    if (const Flag limit = LimitOf(type)) save_.Set(limit, value);
}

} // namespace game
