#include "lobby/account/AccountSwitch.h"

#include "app/FrameScheduler.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/dialogs/TipUpdatingUICtrl.h"
#include "player/CashRecordManager.h"
#include "player/DataManager.h"
#include "player/UserInfo.h"
#include "round/GameManager.h"
#include "round/records/GameRecordDataManager.h"
#include "round/skins/BingoSkinManager.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

namespace {
constexpr int COUNT_DATA = 4; // the save, the cash history, the skin and the match records
constexpr float kPatienceSeconds = 20;
constexpr float kPollSeconds = 0.2f;
constexpr auto kTryAgain = "\nYour account could not be loaded. Tap OK to try again.";
} // namespace

void AccountSwitch::SignedIn(int oldUserId, const MSGUserData& data) {
    if (data.uid == oldUserId) return UserInfo::Instance().UpdateUserData(data);
    FrameScheduler::Instance().SetPaused();
    TipUpdatingUICtrl::Instance().Show();
    WatchProgress();
    GetBaseData();
}

void AccountSwitch::GetBaseData() {
    TalvyGameLogin::Instance().BaseData(false, [this] { GetUserGameData(); });
}

void AccountSwitch::GetUserGameData() {
    nowData_ = 0;
    DataManager::Instance().Init([this] { SaveLoaded(); }, [this](const std::string& message) { SaveFailed(message); });
    CashRecordManager::Instance().Init([this] { DataItemCompleted(); });
}

void AccountSwitch::SaveLoaded() {
    DataItemCompleted();
    BingoSkinManager::Instance().Init([this] { DataItemCompleted(); });
    GameRecordDataManager::Instance().Init([this] { DataItemCompleted(); });
}

void AccountSwitch::DataItemCompleted() {
    if (++nowData_ == COUNT_DATA) SetDataCompleted();
}

void AccountSwitch::SetDataCompleted() {
    running_.Renew();
    GameManager::Instance().GameStart(true);
    FrameScheduler::Instance().SetContinue();
    TipUpdatingUICtrl::Instance().Hide();
}

void AccountSwitch::SaveFailed(const std::string& message) {
    TipCmnUICtrl::Instance().Show(message + kTryAgain);
    TryAgainOnceRead();
}

// Not the dialog's callback: the rejection of another load would replace that, and nothing would ever try again.
void AccountSwitch::TryAgainOnceRead() {
    FrameScheduler::Instance().Delay(kPollSeconds, running_.Guard([this] {
        if (TipCmnUICtrl::Instance().IsShowing()) return TryAgainOnceRead();
        DataManager::Instance().TryAgain();
    }));
}

// With no connection the loads are posted again and again without a word, so the player has to be told.
void AccountSwitch::WatchProgress() {
    FrameScheduler::Instance().Delay(kPatienceSeconds, running_.Guard([this] {
        TipCmnUICtrl& dialog = TipCmnUICtrl::Instance();
        if (!dialog.IsShowing()) dialog.Show(std::string("Please check your connection.") + kTryAgain);
        WatchProgress();
    }));
}

} // namespace game
